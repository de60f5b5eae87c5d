#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace fortsack {

class GuyController;

/// A trigger area of a mid-battle zone: it tells the zone about each of our units that runs into it.
class EngageZoneTrigger : public Component {
public:
    /// Raised with a unit that is not an enemy.
    Event<GuyController&> OnZoneEnter;

    void TriggerEnter(Collider& other) override;
};

} // namespace fortsack
