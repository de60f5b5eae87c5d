#pragma once

#include "engine/scene/Component.h"

namespace fortsack {

class ParticleSystem;

/// A hole in the track that units fall into. Only what units read is here so far.
class HoleObstacle : public Component {
public:
    /// Seconds from falling in to dying.
    virtual float DeathDelay() const = 0;
    /// The splash played where a unit lands; may be null.
    virtual ParticleSystem* Splash() const = 0;
};

} // namespace fortsack
