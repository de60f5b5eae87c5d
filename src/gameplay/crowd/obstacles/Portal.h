#pragma once

#include "engine/core/Event.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"

#include <vector>

namespace fortsack {

class AudioSource;
class GuyController;

/// One end of a portal pair: tells when a good unit steps into its trigger.
class Portal : public Component {
public:
    /// How much larger the portal starts its pop, and how long the pop lasts.
    static constexpr float PopScale = 1.25f;
    static constexpr float PopSeconds = 0.3f;

    void Describe(Fields& fields) override;
    void Wake() override;
    void TriggerEnter(Collider& other) override;

    /// Pops the portal's size, unless a pop already runs; and plays its sound.
    void PlayEffects();
    /// The portal's place in the world.
    Vec3 Position() const;

    /// Raised with this portal and the unit that entered it.
    Event<Portal&, GuyController&> PortalEntered;

private:
    Ref<AudioSource> _sound;
    Vec3 _scale{1};
};

/// Two portals that carry each good unit from one to the other, keeping its offset and speed. Each unit
/// goes through the pair once while the set stays enabled.
class PortalSet : public Component {
public:
    void Describe(Fields& fields) override;
    void WhenEnabled() override;

    /// The handler on both portals.
    void OnPortalEntered(Portal& portal, GuyController& guy);

    /// The pair's two ends; either leads to the other.
    Ref<Portal> portalA;
    Ref<Portal> portalB;

private:
    struct Passed {
        Ref<GuyController> guy;
        unsigned life = 0;
    };

    bool HasPassed(const GuyController& guy) const;

    std::vector<Passed> _guys;
};

} // namespace fortsack
