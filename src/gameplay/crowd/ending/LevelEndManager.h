#pragma once

#include "engine/scene/Component.h"

namespace fortsack {

/// Tells when the crowd has reached the level's ending and when it has finished the level.
class LevelEndManager : public Component {
public:
    static inline Ref<LevelEndManager> instance;

    /// Clears the completion state for a new level.
    void Init() {
        levelEndEntered = false;
        levelCompleted = false;
    }

    /// The crowd has entered the ending.
    bool levelEndEntered = false;
    /// The crowd has finished the level.
    bool levelCompleted = false;
};

} // namespace fortsack
