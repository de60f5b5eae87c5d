/*
 * Shows a privacy panel under the SDK's root object and tells the opener on a later frame that it
 * has closed. Opening looks for the root, then for a panel beneath it, and clones one only when
 * there is none. Without a root the callback is still queued, so a caller that waits for it can go
 * on.
 */
#include "sdk/publisher/PrivacyPanel.h"

#include "engine/Engine.h"
#include "engine/content/Content.h"
#include "engine/content/Registered.h"
#include "engine/input/Input.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "sdk/publisher/LumoQuibBehaviour.h"

#include <utility>

namespace fortsack {

namespace {

constexpr const char* PanelTemplate = "Sdk/Privacy";

void CallBackNextFrame(std::function<void()> callback) {
    if (callback)
        Engine::CallNextFrame(std::move(callback));
}

} // namespace

void PrivacyPanel::Open(std::function<void()> onClosed) {
    LumoQuibBehaviour* root = Scenes::FindComponent<LumoQuibBehaviour>(Search::All);
    if (!root) {
        CallBackNextFrame(std::move(onClosed));
        return;
    }
    // A closed panel is only hidden, so this search has to reach inactive nodes too, or each
    // opening would clone another.
    PrivacyPanel* panel = root->GetNode().FindInChildren<PrivacyPanel>(Search::All);
    if (!panel)
        panel = &Content::LoadTemplate(PanelTemplate).Clone(&root->GetNode()).Get<PrivacyPanel>();
    // Asked again while it shows: the earlier caller still hears of the close.
    if (panel->_onClosed && onClosed)
        onClosed = [earlier = std::move(panel->_onClosed), later = std::move(onClosed)] {
            earlier();
            // Callbacks nest: with A, B and C given before one close, the third opening wraps the
            // pair of A and B together with C, and they run in the order A, B, C.
            later();
        };
    panel->_onClosed = std::move(onClosed);
    panel->GetNode().SetActive(true);
}

void PrivacyPanel::Describe(Fields& fields) {
    fields.Action("Close", this, &PrivacyPanel::Close);
}

void PrivacyPanel::Update() {
    if (Input::BackPressed())
        Close();
}

void PrivacyPanel::Close() {
    GetNode().SetActive(false);
    // The member is emptied here, so closing twice queues the callback once.
    CallBackNextFrame(std::exchange(_onClosed, nullptr));
}

template class Registered<PrivacyPanel>;

} // namespace fortsack
