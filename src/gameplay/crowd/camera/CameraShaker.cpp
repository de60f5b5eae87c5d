/*
 * Ties two static events, a conquered battle zone and a tap that raises damage, to the `Shaker` on
 * the same node, each with its own preset. Every shake goes through `Play`.
 */
#include "gameplay/crowd/camera/CameraShaker.h"

#include "commons/shake/Shaker.h"
#include "engine/content/Registered.h"
#include "engine/scene/Node.h"
#include "gameplay/crowd/battle/BattleZone.h"
#include "gameplay/level/tutorial/TapTapUI.h"

namespace fortsack {

void CameraShaker::Describe(Fields& fields) {
    fields("castleDoorPreset", _castleDoorPreset);
    fields("tapPreset", _tapPreset);
}

void CameraShaker::Wake() {
    instance = this;
    _shaker = GetNode().Find<Shaker>();
    BattleZone::OnBattleZoneConquered.Set(this, [this](BattleZone&) { Play(_castleDoorPreset); });
    TapTapUI::OnDamageIncreased.Set(this, [this](float) { Play(_tapPreset); });
}

// The events outlive this component and their handlers capture `this`, so both must be removed
// here.
void CameraShaker::WhenDestroyed() {
    BattleZone::OnBattleZoneConquered.Remove(this);
    TapTapUI::OnDamageIncreased.Remove(this);
}

void CameraShaker::PlayLightShake() {
    Play(_tapPreset);
}

// Without a shaker or a preset, nothing shakes.
void CameraShaker::Play(const std::shared_ptr<const ShakerPreset>& preset) {
    if (_shaker && preset)
        _shaker->Shake(preset, false);
}

template class Registered<CameraShaker>;

} // namespace fortsack
