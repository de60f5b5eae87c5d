#pragma once

#include "engine/core/Event.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "gameplay/crowd/unit/GuyTypes.h"

namespace fortsack {

class AppearanceScript;

/// A pickup on the track that adds one unit of its type to the crowd when a good unit touches it. With the
/// magnet power it reaches further and flies to the soldier who came near before it adds its unit.
class Spawner : public Component {
public:
    /// Seconds of flight for each unit of distance to the soldier.
    static constexpr float SuckSecondsPerUnit = 0.4f;

    /// Raised for each unit a pickup adds.
    static inline Event<> OnSpawn;

    void Describe(Fields& fields) override;
    void Wake() override;
    /// Each level shows the pickup again: the magnet, when it is the level's power, reaches farther.
    void WhenEnabled() override;
    void Update() override;
    void TriggerEnter(Collider& other) override;

    GoodGuyType type = GoodGuyType::GoodGuy;
    /// The pickup's checkpoint call has been made.
    bool guyDidEnter = false;
    /// The magnet power is on: the pickup flies to the soldier first.
    bool magnet = false;
    /// Flying to the soldier.
    bool sucking = false;

private:
    void SpawnGuy();

    float _authoredRadius = 0;
    Vec3 _suckStartPos{0};
    Ref<Node> _suckTarget;
    float _elapsedTime = 0;
    float _suckDuration = 0;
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
