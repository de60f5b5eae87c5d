/*
 * Sets one canvas group's alpha to 0 or 1 from the admin screen's UIButton flag, on being enabled
 * and on each UpdateUI call; without an admin screen, enabling changes nothing.
 */
#include "flow/screens/HideUIScript.h"

#include "engine/content/Registered.h"
#include "engine/ui/Canvas.h"
#include "flow/AdminSettingsView.h"

namespace fortsack {

void HideUIScript::Describe(Fields& fields) {
    fields("canvasGroup", _canvasGroup);
}

void HideUIScript::WhenEnabled() {
    if (AdminSettingsView::view)
        UpdateUI();
}

void HideUIScript::UpdateUI() {
    const AdminSettingsView* admin = AdminSettingsView::view;
    if (CanvasGroup* group = _canvasGroup)
        group->alpha = admin && admin->UIButton.changed ? 0 : 1;
}

template class Registered<HideUIScript>;

} // namespace fortsack
