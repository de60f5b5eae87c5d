#pragma once

#include "gameplay/level/powers/Power.h"

namespace fortsack {

// The powers that the crowd wields when hero mode is off. Earth, wind and fire strike as one of ours
// touches an enemy; ice, lightning and water strike on their own at random intervals; the magnet acts only
// on the pickups outside battles, so its budget is never spent.

class PowerEarth : public Power {
public:
    using Power::Power;

    void OnPowerEnabled(const std::vector<GuyController*>& enemies) override;
    void OnEnemyHit(GuyController& good, GuyController& bad) override;
};

class PowerWind : public Power {
public:
    using Power::Power;

    void OnPowerEnabled(const std::vector<GuyController*>& enemies) override;
    void OnEnemyHit(GuyController& good, GuyController& bad) override;
};

class PowerFire : public Power {
public:
    using Power::Power;

    void OnPowerEnabled(const std::vector<GuyController*>& enemies) override;
    void OnEnemyHit(GuyController& good, GuyController& bad) override;
};

class PowerIce : public Power {
public:
    using Power::Power;

    void OnPowerEnabled(const std::vector<GuyController*>& enemies) override;
    void Tick() override;
};

class PowerLightning : public Power {
public:
    using Power::Power;

    void OnPowerEnabled(const std::vector<GuyController*>& enemies) override;
    void Tick() override;
};

class PowerWater : public Power {
public:
    using Power::Power;

    /// Rain falls first, over the enemy nearest the world's origin.
    void OnPowerEnabled(const std::vector<GuyController*>& enemies) override;
    void Tick() override;
};

class PowerMagnet : public Power {
public:
    using Power::Power;
};

} // namespace fortsack
