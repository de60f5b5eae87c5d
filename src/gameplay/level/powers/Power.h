#pragma once

namespace fortsack {

class Node;

/// What a power's hero looks like and how strong it is.
struct HeroSettings {
    bool hasHero = false;
    /// The hero's local scale.
    float heroScale = 0.5f;
    /// The hero's unit template.
    const Node* unitTemplate = nullptr;
};

/// An element power in play. Only what units read is here so far.
class Power {
public:
    virtual ~Power() = default;
    /// Applied to a hero's maximum health, at the power's current level.
    virtual float CurrentHealthMultiplier() const = 0;
    /// Applied to a hero's attack, at the power's current level.
    virtual float CurrentDamageMultiplier() const = 0;
    virtual const HeroSettings& GetHeroSettings() const = 0;
};

} // namespace fortsack
