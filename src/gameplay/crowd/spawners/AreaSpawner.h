#pragma once

#include "engine/scene/Component.h"

namespace fortsack {

/// The disc in the start section where the level's starting crowd appears, one soldier at a time.
class AreaSpawner : public Component {
public:
    /// The soldiers of a start crowd come this many seconds apart, after a first pause.
    static constexpr float FirstDelay = 0.1f;
    static constexpr float SpawnInterval = 0.015f;
    /// How far either group of a split crowd stands from the disc's centre.
    static constexpr float GroupOffset = 1;

    /// The spawner of the current start section, published when it wakes.
    static inline Ref<AreaSpawner> instance;
    /// The size of the starting crowd.
    static inline int count = 0;

    void Describe(Fields& fields) override;
    void Wake() override;

    /// Sets `count` for the player's test group; outside the incremental group the authored count stays.
    static void SetupIncremental();
    static int Count() { return count; }

    /// Places the starting crowd, starting over if it is still being placed; units already placed stay.
    void Spawn();

private:
    Routine SpawnRoutine();

    float _radius = 1;
    int _count = 20;
    bool _twoGroups = false;
};

/// Starts the area spawner on its own node by itself, on its first frame.
class AwakeAreaSpawner : public Component {
public:
    void Update() override;

private:
    bool _started = false;
};

} // namespace fortsack
