#pragma once

#include "gameplay/level/powers/Power.h"

namespace fortsack {

// The powers that the level's hero wields in hero mode. Their attacks start from the hero, their number
// grows with the power's level, and they stop when the hero dies.

class PowerEarthHero : public PowerHero {
public:
    using PowerHero::PowerHero;
};

class PowerWindHero : public PowerHero {
public:
    using PowerHero::PowerHero;
};

class PowerFireHero : public PowerHero {
public:
    using PowerHero::PowerHero;
};

class PowerIceHero : public PowerHero {
public:
    using PowerHero::PowerHero;
};

class PowerLightningHero : public PowerHero {
public:
    using PowerHero::PowerHero;
};

class PowerWaterHero : public PowerHero {
public:
    using PowerHero::PowerHero;
};

class PowerMagnetHero : public PowerHero {
public:
    using PowerHero::PowerHero;
};

} // namespace fortsack
