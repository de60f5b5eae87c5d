#pragma once

#include "engine/scene/Component.h"

namespace fortsack {

/// Tells when the crowd has reached the level's ending and when it has finished the level.
class LevelEndManager : public Component {
public:
    static inline Ref<LevelEndManager> instance;

    /// The crowd has entered the ending.
    bool levelEndEntered = false;
};

} // namespace fortsack
