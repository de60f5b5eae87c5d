#pragma once

#include "gameplay/level/powers/Power.h"

namespace fortsack {

// The powers that the level's hero wields in hero mode. Their attacks start from the hero, their number
// grows with the power's level, whatever the battle's size, and they stop when the hero dies.

/// A hero power that strikes on its own at random intervals while its hero lives.
class PowerTickHero : public PowerHero {
public:
    using PowerHero::PowerHero;

    /// The budget is the whole part of the hero's damage factor.
    void OnPowerEnabled(const std::vector<GuyController*>& enemies) override;
    void Tick() override;

protected:
    /// What one attack does to its target.
    virtual void Strike(GuyController& hero, GuyController& target) = 0;
    /// The living hero, or none.
    GuyController* LivingHero() const;
};

class PowerEarthHero : public PowerTickHero {
public:
    using PowerTickHero::PowerTickHero;

protected:
    void Strike(GuyController& hero, GuyController& target) override;
};

class PowerWindHero : public PowerTickHero {
public:
    using PowerTickHero::PowerTickHero;

protected:
    void Strike(GuyController& hero, GuyController& target) override;
};

/// The hero's aura of fire, lit as a battle begins; it burns up to the hero's budget of enemies.
class PowerFireHero : public PowerHero {
public:
    using PowerHero::PowerHero;

    void OnPowerEnabled(const std::vector<GuyController*>& enemies) override;
};

class PowerIceHero : public PowerTickHero {
public:
    using PowerTickHero::PowerTickHero;

protected:
    void Strike(GuyController& hero, GuyController& target) override;
};

/// Its first bolt of a battle waits out the cool-down.
class PowerLightningHero : public PowerTickHero {
public:
    using PowerTickHero::PowerTickHero;

    void OnPowerEnabled(const std::vector<GuyController*>& enemies) override;

protected:
    void Strike(GuyController& hero, GuyController& target) override;
};

/// Rain falls first over the battle, while the hero lives.
class PowerWaterHero : public PowerTickHero {
public:
    using PowerTickHero::PowerTickHero;

    void OnPowerEnabled(const std::vector<GuyController*>& enemies) override;

protected:
    void Strike(GuyController& hero, GuyController& target) override;
};

class PowerMagnetHero : public PowerHero {
public:
    using PowerHero::PowerHero;
};

} // namespace fortsack
