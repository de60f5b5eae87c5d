#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "gameplay/crowd/unit/GuyTypes.h"

namespace fortsack {

class AppearanceScript;

/// A pickup on the track that adds one unit of its type to the crowd when a good unit touches it.
class Spawner : public Component {
public:
    /// Raised for each unit a pickup adds.
    static inline Event<> OnSpawn;

    void Describe(Fields& fields) override;
    void Wake() override;
    /// Each level shows the pickup again: the magnet, when it is the level's power, reaches farther.
    void WhenEnabled() override;
    void TriggerEnter(Collider& other) override;

    GoodGuyType type = GoodGuyType::GoodGuy;
    /// The pickup's checkpoint call has been made.
    bool guyDidEnter = false;

private:
    void SpawnGuy();

    float _authoredRadius = 0;
};

/// A large knight waiting on the track, who joins the crowd when a good unit first touches him.
class LargeKnightSpawner : public Component {
public:
    /// Raised when the knight joins.
    static inline Event<> OnSpawn;

    void Describe(Fields& fields) override;
    void Wake() override;
    void TriggerEnter(Collider& other) override;

    bool guyDidEnter = false;

private:
    Ref<AppearanceScript> oldAppearance;
    Ref<AppearanceScript> cuteAppearance;
};

} // namespace fortsack
