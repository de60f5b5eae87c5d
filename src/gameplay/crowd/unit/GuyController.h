#pragma once

#include "engine/scene/Component.h"
#include "gameplay/crowd/unit/GuyTypes.h"

namespace fortsack {

class Power;
class Rigidbody;

/// The unit. Only what the level's unit registry calls is here so far: a unit without stats, looks or
/// combat, which keeps the flags the registry reads.
class GuyController : public Component {
public:
    void Describe(Fields& fields) override;

    /// Attack and health by the player's upgrades and the level's progression, from an ordinary unit's: a
    /// unit without stats only loses a large knight's size.
    void SetLevels() { isLargeKnight = false; }
    /// Back to a fresh unit where it stands.
    void ResetGuy();
    /// Ten times the health, at a large scale.
    void BecomeLargeKnight() { isLargeKnight = true; }
    /// Makes the unit the hero of the power.
    void BecomeHero(const Power& power);
    void Freeze() { isFrozen = true; }
    /// The freeze has been paid for; the thaw is timed from now.
    void DidFreeze() {}
    void UnFreeze() { isFrozen = false; }

    bool IsDead() const { return state == GuyState::Dead; }
    GoodGuyType GuyType() const { return _guyType; }

    bool isFrozen = false;
    bool isLargeKnight = false;
    GuyState state = GuyState::Running;

private:
    GoodGuyType _guyType = GoodGuyType::GoodGuy;
};

} // namespace fortsack
