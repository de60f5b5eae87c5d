#include "gameplay/level/powers/LegacyPowers.h"

#include "engine/scene/Node.h"
#include "gameplay/crowd/unit/GuyController.h"
#include "gameplay/level/powers/PowerData.h"
#include "gameplay/level/powers/PowerEffects.h"

#include <glm/geometric.hpp>

namespace fortsack {

namespace {

// A lightning bolt takes this share of a boss's or hero's health, and an ordinary unit's life.
constexpr float LightningDamage = 0.05f;

} // namespace

void PowerIce::OnPowerEnabled(const std::vector<GuyController*>& enemies) {
    Power::OnPowerEnabled(enemies);
    _tickActive = true;
}

void PowerIce::Tick() {
    if (!_tickActive)
        return;
    if (GuyController* target = TakeTickTarget()) {
        target->Freeze();
        target->DidFreeze();
    }
}

void PowerLightning::OnPowerEnabled(const std::vector<GuyController*>& enemies) {
    Power::OnPowerEnabled(enemies);
    _tickActive = true;
}

void PowerLightning::Tick() {
    if (!_tickActive)
        return;
    if (GuyController* target = TakeTickTarget()) {
        const Vec3 at = target->GetNode().Position();
        target->Damage(LightningDamage);
        PlaceEffect("Powers/LightningEffect", at);
    }
}

void PowerWater::OnPowerEnabled(const std::vector<GuyController*>& enemies) {
    Power::OnPowerEnabled(enemies);
    Rain();
    _tickActive = true;
}

void PowerWater::Tick() {
    if (!_tickActive)
        return;
    if (GuyController* target = TakeTickTarget())
        target->Convert();
}

void PowerWater::Rain() {
    const GuyController* nearest = nullptr;
    float nearestDistance = 0;
    float farthest = 0;
    for (const LifeRef<GuyController>& unit : _enemies) {
        const GuyController* guy = unit;
        if (!guy)
            continue;
        const float distance = glm::length(guy->GetNode().Position());
        if (!nearest || distance < nearestDistance) {
            nearest = guy;
            nearestDistance = distance;
        }
        farthest = std::max(farthest, distance);
    }
    if (!nearest)
        return;
    if (Node* rain = PlaceEffect("Powers/WaterEffect", nearest->GetNode().Position()))
        if (WaterScript* water = rain->Find<WaterScript>())
            water->Init(nearest->GetNode().Position(), _powerData->powerStrength * farthest);
}

} // namespace fortsack
