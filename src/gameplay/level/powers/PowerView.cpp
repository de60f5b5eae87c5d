/*
 * Keeps the power panel in step with PowerManager, which holds the selection. Start() lets the
 * panel with the fitting name live and registers it for purchases; Show() reads the selection back
 * and hands it to the buttons, and SetPower() writes it. A completed purchase is looked up by
 * product id, told to the manager and then shown on the buttons. Show() and Hide() belong
 * together, since the sand cutter stays off between them.
 */
#include "gameplay/level/powers/PowerView.h"

#include "engine/content/Registered.h"
#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiImage.h"
#include "gameplay/level/PowerManager.h"
#include "gameplay/level/powers/PowerButtonScript.h"
#include "gameplay/level/sand/RuntimeCircleClipper.h"
#include "sdk/publisher/LumoSettings.h"
#include "services/LumoQuib.h"
#include "shop/IAPPopup.h"

namespace fortsack {

namespace {

PowerType Selection() {
    const PowerManager* manager = PowerManager::Instance();
    return manager ? manager->Power() : PowerType::none;
}

void EnableCutter(bool enabled) {
    if (RuntimeCircleClipper* cutter = RuntimeCircleClipper::instance)
        cutter->SetEnabled(enabled);
}

} // namespace

void PowerView::Describe(Fields& fields) {
    ViewScript::Describe(fields);
    fields.Required("buttons", _buttons);
    fields("buttonImage", _buttonImage);
    fields("powerSprites", _powerSprites);
    fields.Required("scroller", _scroller);
    fields.Action("Show", this, &PowerView::Show);
    fields.Action("Hide", this, &PowerView::Hide);
    fields.Action("RestoreButtonTapped", this, &PowerView::RestoreButtonTapped);
    fields.Action("PowerButtonTapped", this, &PowerView::PowerButtonTapped);
}

void PowerView::Start() {
    // The node's name decides, so a renamed panel switches itself off. The panel that loses leaves
    // before it sets `view` or registers for purchases.
    const char* living = LumoQuib::IsIAPEnabled() ? PurchasePanelName : PlainPanelName;
    if (GetNode().name != living) {
        GetNode().SetActive(false);
        return;
    }
    view = this;
    LumoQuib::RegisterPurchaseDelegate(this);
    ShowSelected(Selection());
    for (const Ref<PowerButtonScript>& button : _buttons)
        if (PowerButtonScript* live = button)
            live->Init();
}

void PowerView::WhenDestroyed() {
    // The panel that was switched off must not clear the reference to the living one.
    if (view.Get() == this)
        view = nullptr;
}

void PowerView::Show() {
    ViewScript::Show();
    const PowerType selection = Selection();
    int unlockedCount = 0;
    for (std::size_t i = 0; i < _buttons.size(); ++i) {
        PowerButtonScript* button = _buttons[i];
        if (!button)
            continue;
        button->SetPower(selection);
        // The wait has to be set before ShowDelayed(): the fourth button gets 0.15 * 3 = 0.45
        // seconds. An empty entry still uses up its place and leaves a gap.
        button->wait = Stagger * static_cast<float>(i);
        button->ShowDelayed();
        // Lightning is left out of the count, so lightning and one other unlocked power don't move
        // the last button.
        if (button->power != PowerType::lightning && button->unlocked)
            ++unlockedCount;
    }
    // Moves the last button to second place among its siblings. `_buttons` keeps its order, so the
    // next Show() picks the same button and gives out the same waits.
    if (unlockedCount >= 2 && !_buttons.empty())
        if (PowerButtonScript* last = _buttons.back())
            last->GetNode().SetSiblingIndex(1);
    // Touches on the panel must not dig the sand behind it.
    EnableCutter(false);
}

void PowerView::Hide() {
    ViewScript::Hide();
    EnableCutter(true);
}

void PowerView::SetPower(PowerType type, bool refresh) {
    // The manager has to come first, because Show() reads the selection back from it.
    if (PowerManager* manager = PowerManager::Instance())
        manager->Power(type);
    ShowSelected(type);
    if (refresh)
        Show();
}

void PowerView::ShowSelected(PowerType type) {
    const auto index = static_cast<std::size_t>(type);
    // With `none` at 0, fire takes the sprite at 3. A number past the end keeps the earlier
    // picture.
    if (_buttonImage && index < _powerSprites.size())
        _buttonImage->SetSprite(_powerSprites[index]);
}

void PowerView::SnapTo(const UiRect& target) {
    Ui::LayOut();
    if (ScrollView* scroller = _scroller)
        scroller->ScrollTo(target);
}

void PowerView::PurchaseProduct(const std::string& productId) {
    LumoQuib::Purchase(productId, this);
}

void PowerView::RestoreButtonTapped() {
    LumoQuib::RestorePurchases({});
}

void PowerView::PowerButtonTapped() {
    Show();
}

void PowerView::OnInitializeSuccess() {
    Log::Info("OnInitializeSuccess");
}

void PowerView::OnInitializeFailure(const std::string& /*reason*/) {
    Log::Info("OnInitializeFailure");
}

void PowerView::OnPurchaseFailure(const std::string& /*productId*/, const std::string& /*reason*/,
                                  const std::string& /*text*/) {
    Log::Info("OnPurchaseFailure");
}

void PowerView::OnPurchaseComplete(const std::string& productId) {
    std::shared_ptr<LumoSettings> settings;
    try {
        settings = LumoSettings::Load();
    } catch (const std::exception&) {
        // A failed load and an empty result are treated alike: an error is logged and nothing is
        // unlocked.
        settings = nullptr;
    }
    if (!settings) {
        Log::Error("[NoAdsButton] Couldn't find LumoSettings.");
        return;
    }
    PowerManager* manager = PowerManager::Instance();
    // Checked before the buttons, so a button that carries the first product's id doesn't narrow
    // the purchase to one power. The emptiness test has to precede front(), which is undefined on
    // an empty list.
    if (!settings->Products.empty() && productId == settings->Products.front().ProductId) {
        if (manager)
            manager->UnlockAllPowers();
        for (std::size_t i = 0; i < _buttons.size(); ++i)
            if (PowerButtonScript* button = _buttons[i])
                button->UnLock(Stagger * static_cast<float>(i));
        return;
    }
    for (const Ref<PowerButtonScript>& button : _buttons) {
        PowerButtonScript* live = button;
        // A button without a product sells nothing, so an empty id unlocks nothing.
        if (!live || live->product_id.empty() || live->product_id != productId)
            continue;
        if (manager)
            manager->UnlockPower(live->power);
        // A single button unlocks without the stagger, and the first match ends the search.
        live->UnLock(0);
        if (IAPPopup* popup = IAPPopup::view)
            popup->Hide();
        return;
    }
}

template class Registered<PowerView>;

} // namespace fortsack
