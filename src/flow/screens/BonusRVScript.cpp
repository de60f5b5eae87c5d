/*
 * Runs a bonus picker in which an arrow swings over a set of multiplier tiles and a tap takes the
 * current one. Show works out the base bonus, labels the tiles and starts the swing; Update
 * advances the angle, and Swing marks the tile under the arrow in currentBonus. A tap on either
 * button hands over to LevelCompletedScreen, and clickable lets one tap through per Show.
 */
#include "flow/screens/BonusRVScript.h"

#include "app/KvPlayerData.h"
#include "engine/content/Registered.h"
#include "engine/core/Time.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "flow/screens/CoinManager.h"
#include "flow/screens/LevelCompletedScreen.h"
#include "services/analytics/KvCohorts.h"

#include <fmt/format.h>

#include <cmath>

namespace fortsack {

template class Registered<BonusRVLabelScript>;
template class Registered<BonusRVScript>;

namespace {

constexpr const char* AuthoredMultipliersCohort = "Counter187";
constexpr const char* ShowCloseCall = "ShowClose";
constexpr float DegreesToRadians = 3.14159265f / 180;

} // namespace

void BonusRVLabelScript::Describe(Fields& fields) {
    fields("multiplier", multiplier);
    fields("label", label);
    fields("rectTRN", rectTRN);
    fields("normal", normal);
    fields("hilite", hilite);
}

void BonusRVLabelScript::Start() {
    RefreshLabel();
}

void BonusRVLabelScript::RefreshLabel() {
    if (label)
        label->SetText(fmt::format("x{}", multiplier));
}

void BonusRVLabelScript::Hilight(bool on) {
    if (label)
        label->SetColor(on ? hilite : normal);
}

void BonusRVScript::Describe(Fields& fields) {
    fields("labels", labels);
    fields("parent", parent);
    fields("closeButton", closeButton);
    fields("arrow", arrow);
    fields("buttonLabel", buttonLabel);
    fields("button", button);
    fields.Action("BonusButtonTapped", this, &BonusRVScript::BonusButtonTapped);
    fields.Action("CancelButtonTapped", this, &BonusRVScript::CancelButtonTapped);
}

void BonusRVScript::Show() {
    clickable = true;
    if (button)
        button->SetInteractable(true);
    speed = SwingSpeed;
    angle = 0;
    if (parent)
        parent->SetActive(true);
    const float multiplier = CoinManager::instance ? CoinManager::instance->multiplier : 1;
    const int collected = KvPlayerData::collectedCoins() + KvPlayerData::collectedLateCoins();
    // Rounded up, so 7 collected coins at a multiplier of 1.5 make 11.
    bonus = static_cast<int>(std::ceil(multiplier * static_cast<float>(collected)));
    if (closeButton) {
        // With no_ads set the close button shows at once; otherwise it appears after
        // CloseAfterSeconds.
        closeButton->SetActive(KvPlayerData::no_ads());
        if (!KvPlayerData::no_ads())
            CallAfter(ShowCloseCall, CloseAfterSeconds, [this] { ShowClose(); });
    }
    // Players in this cohort keep the multipliers authored on the tiles.
    if (!KvCohorts::IsCohort(AuthoredMultipliersCohort))
        for (std::size_t i = 0; i < labels.size() && i < std::size(DefaultMultipliers); ++i)
            if (BonusRVLabelScript* tile = labels[i]) {
                tile->multiplier = DefaultMultipliers[i];
                tile->RefreshLabel();
            }
    // The tile at the centre is current from the first frame, and the button already names its reward.
    Swing();
}

void BonusRVScript::Hide() {
    // A pending call would otherwise switch the close button on after the panel is hidden.
    CancelCall(ShowCloseCall);
    if (parent)
        parent->SetActive(false);
}

void BonusRVScript::ShowClose() {
    if (closeButton)
        closeButton->SetActive(true);
}

bool BonusRVScript::IsPointInRT(Vec2 point, const UiRect& rect) {
    // Takes the rectangle's position as its centre and counts the edges as inside. The point must
    // be in the same coordinates as rect.Position(), so the arrow and the tiles need a common
    // space.
    const Vec2 offset = point - rect.Position();
    const Vec2 half = rect.KnownSize() / 2.0f;
    return std::abs(offset.x) <= half.x && std::abs(offset.y) <= half.y;
}

void BonusRVScript::Update() {
    angle += speed * Time::Delta();
    Swing();
}

void BonusRVScript::Swing() {
    if (!arrow)
        return;
    // The sine puts the arrow at the centre for angle 0 and at SwingReach for 90 degrees, slowing
    // it towards the ends.
    arrow->SetPosition({SwingReach * std::sin(angle * DegreesToRadians), arrow->Position().y});
    for (const Ref<BonusRVLabelScript>& each : labels) {
        BonusRVLabelScript* tile = each;
        // Between tiles nothing changes, so the last tile stays current and a tap there still uses
        // it.
        if (!tile || !tile->rectTRN || !IsPointInRT(arrow->Position(), *tile->rectTRN))
            continue;
        if (BonusRVLabelScript* previous = currentBonus; previous && previous != tile)
            previous->Hilight(false);
        currentBonus = tile;
        tile->Hilight(true);
        // A tile of 2.5 on a bonus of 11 gives 27.5, shown as +28. LevelCompletedScreen receives
        // the multiplier, not this total.
        totalBonus = tile->multiplier * static_cast<float>(bonus);
        if (buttonLabel)
            buttonLabel->SetText(fmt::format("+{}", static_cast<int>(std::ceil(totalBonus))));
        break;
    }
}

void BonusRVScript::BonusButtonTapped() {
    if (!clickable)
        return;
    // Update keeps running, but without speed the angle, and so the arrow, stands still.
    speed = 0;
    // Without a tile under the arrow there is nothing to pay for: the level is banked as it is.
    const BonusRVLabelScript* tile = currentBonus;
    if (LevelCompletedScreen* screen = LevelCompletedScreen::view) {
        if (tile)
            screen->ShowRV(tile->multiplier);
        else
            screen->CancelRV();
    }
    if (button)
        button->SetInteractable(false);
    // Further taps on either button are ignored from here until the next Show.
    clickable = false;
    CancelCall(ShowCloseCall);
    if (closeButton)
        closeButton->SetActive(false);
}

void BonusRVScript::CancelButtonTapped() {
    if (!clickable)
        return;
    clickable = false;
    if (LevelCompletedScreen* screen = LevelCompletedScreen::view)
        screen->CancelRV();
    Hide();
}

} // namespace fortsack
