/*
 * A step settles its coin reward on the first touch and shows that it did through its colour. Wake
 * sets the label, gems and reward factor by the player's cohort and hooks the trigger to Touched.
 * Touched sets `_unlocked`, which Update turns into a timed blink or a running colour cycle; Init
 * clears it, so the step can be touched anew. SetColoredStepList makes a staircase step by
 * replacing the colours, timing and extra renderers that these methods share.
 */
#include "gameplay/crowd/ending/CoinMultiplier.h"

#include "app/KvGameGlobals.h"
#include "app/KvPlayerData.h"
#include "app/feedback/HapticManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/Registered.h"
#include "engine/core/Time.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Node.h"
#include "engine/ui/WorldText.h"
#include "flow/SettingsView.h"
#include "flow/screens/CoinManager.h"
#include "framework/scene/SceneUtilities.h"
#include "gameplay/crowd/battle/BattleZone.h"
#include "gameplay/crowd/gates/GrowthEffectorTheme.h"
#include "services/LumoQuib.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace fortsack {

template class Registered<CoinMultiplier>;

namespace {

// Chooses between two payouts: for this cohort a touched step sets the coin manager's multiplier,
// for others it sets the collected coins to a finished amount.
bool MultipliesCoins() {
    return LumoQuib::GetPlayerCohort() == "Counter187";
}

Color Blend(const Color& from, const Color& to, float t) {
    return from + (to - from) * t;
}

} // namespace

void CoinMultiplier::Describe(Fields& fields) {
    fields("lockedColor", _lockedColor);
    fields("unlockedColor", _unlockedColor);
    fields("toUnlockedSeconds", _toUnlockedSeconds);
    fields("flashSpeed", _flashSpeed);
    fields("multiplier", _multiplier);
    fields("multiplierUI", _multiplierUI);
    fields("trigger", _trigger);
    fields("background", _background);
    fields("LeftGem", LeftGem);
    fields("RightGem", RightGem);
    fields("audioSource", audioSource);
    fields("newBalancingMultiplyer", newBalancingMultiplyer);
    fields("flashLightColor", flashLightColor);
}

float CoinMultiplier::BalancingFactor(int multiplier, float authored) {
    switch (multiplier) {
    case 1: return 1;
    case 2: return 1.5f;
    case 3: return 2;
    case 4: return 3;
    case 5: return 4;
    default: return authored;
    }
}

int CoinMultiplier::Reward() const {
    return static_cast<int>(
        std::floor(newBalancingMultiplyer *
                   static_cast<float>(KvGameGlobals::GetNewBalancingEndReward(KvPlayerData::levelNumber()))));
}

void CoinMultiplier::Wake() {
    WorldText* label = _multiplierUI;
    if (label)
        label->SetText(fmt::format("x{}", _multiplier));
    if (!MultipliesCoins()) {
        // The step shows the coins it pays, with the gem on the other side of the number.
        if (label) {
            Vec3 position = label->GetNode().LocalPosition();
            position.x = -position.x;
            label->GetNode().SetLocalPosition(position);
        }
        if (Node* gem = LeftGem)
            gem->SetActive(false);
        if (Node* gem = RightGem)
            gem->SetActive(true);
        // Has to come before Reward(), which reads this factor for the label. A step with
        // multiplier 2 gets 1.5, so an end reward of 25 becomes 37.5 and shows as 37.
        newBalancingMultiplyer = BalancingFactor(_multiplier, newBalancingMultiplyer);
        if (label)
            label->SetText(fmt::format("{}", Reward()));
    }
    if (Trigger2DListener* trigger = _trigger)
        trigger->onEnter.Set(this, [this](Collider& collider) { Touched(collider); });
    _zone = GetNode().FindInParents<BattleZone>();
}

void CoinMultiplier::Init() {
    _unlocked = false;
    _timePassed = 0;
    SetBackground(_lockedColor);
}

void CoinMultiplier::SetBackground(const Color& color) {
    for (const Ref<MeshRenderer>& renderer : _background)
        if (renderer)
            renderer->color = color;
    for (const Ref<MeshRenderer>& renderer : _coloredStepList)
        if (renderer)
            renderer->color = color;
}

void CoinMultiplier::SetColoredStepList(const Color& color, std::vector<Ref<MeshRenderer>> renderers,
                                        std::shared_ptr<GrowthEffectorTheme> theme) {
    _coloredStepList = std::move(renderers);
    _theme = std::move(theme);
    // Both colours are the same here, so a staircase step returns to its own colour when the blink
    // ends.
    _lockedColor = _unlockedColor = color;
    SetBackground(color);
    _flashSpeed = StaircaseFlashSpeed;
    staircase = true;
    if (KvGameGlobals::colorCycleStaircase)
        _flashSpeed = StaircaseCycleSpeed;
    else
        _toUnlockedSeconds = StaircaseFlashSeconds;
}

void CoinMultiplier::CycleColours() {
    // Each step is a multiplier behind the one above it, so the colours run up the stairs.
    const float s = Time::Now() * _flashSpeed;
    const float f = s - std::floor(s);
    const int a = static_cast<int>(std::floor(s)) - _multiplier;
    _flashCycle = a + StaircaseSteps;
    // The theme is read only when a new cycle begins. With floor(s) at 12 and a multiplier of 3,
    // `a` is 9: the blend goes from colour wrap(18) + 1 = 4 to colour wrap(14) + 1 = 5. The next
    // cycle goes from 5 to 1, so each starts on the colour where the one before ended and no jump
    // shows.
    if (_flashCycle != _lastCycle && _theme) {
        const auto wrap = [](int value) {
            // The % operator keeps a negative sign, so -3 stays -3 after the first remainder;
            // adding 5 brings it to 2, within 0 to 4.
            return ((value % StaircaseSteps) + StaircaseSteps) % StaircaseSteps;
        };
        _lockedColor = _theme->Get(GrowthOperation::Multiply, wrap(a + StaircaseSteps + 4) + 1);
        flashLightColor = _theme->Get(GrowthOperation::Multiply, wrap(_flashCycle) + 1);
        _lastCycle = _flashCycle;
    }
    SetBackground(Blend(_lockedColor, flashLightColor, 0.5f - 0.5f * std::cos(Pi * f)));
}

void CoinMultiplier::Touched(Collider& /*collider*/) {
    // Until Init clears the flag, further touches neither pay again nor repeat the sound and
    // vibration.
    if (_unlocked)
        return;
    if (MultipliesCoins()) {
        if (CoinManager* coins = CoinManager::instance)
            coins->multiplier = std::max(1, _multiplier);
    } else if (CoinManager* coins = CoinManager::instance) {
        // Each higher step overwrites the reward, so the highest one reached pays.
        coins->SetCollectedCoins(Reward());
    }
    if (HapticManager* haptics = HapticManager::instance)
        haptics->Vibrate(HapticTypes::MediumImpact);
    if (AudioSource* sound = audioSource; sound && SettingsView::SoundOn())
        sound->Play();
    _unlocked = true;
}

void CoinMultiplier::RevealLabel() {
    // World labels are drawn over every mesh, so until the fort falls the staircase's numbers would show
    // through its walls and towers, and over the HUD from afar.
    WorldText* label = _multiplierUI;
    if (!label || !_zone)
        return;
    // The label's own alpha holds the progress: once the zone is conquered, a frame of 0.1 seconds
    // adds 0.25. Before that it is forced to 0 every frame.
    const float shown =
        _zone->Conquered() ? std::min(1.0f, label->GetColor().a + Time::Delta() / LabelRevealSeconds) : 0;
    label->SetColor(label->GetColor().WithAlpha(shown));
}

void CoinMultiplier::Update() {
    if (staircase)
        RevealLabel();
    if (!_unlocked)
        return;
    // In the timed blink, |sin| starts at 0, the locked colour, and peaks once per pi. A staircase
    // step covers 1.1 * 16 = 17.6 radians, between five and six blinks.
    if (staircase && KvGameGlobals::colorCycleStaircase)
        CycleColours();
    else if (_timePassed < _toUnlockedSeconds)
        SetBackground(Blend(_lockedColor, flashLightColor, std::abs(std::sin(_timePassed * _flashSpeed))));
    else
        SetBackground(_unlockedColor);
    _timePassed += Time::Delta();
}

} // namespace fortsack
