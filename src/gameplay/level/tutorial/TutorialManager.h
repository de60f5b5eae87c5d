#pragma once

#include "engine/input/Input.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace fortsack {

/// The first level's guided digging. The sand cutter asks it about every touch while a tutorial runs;
/// without one in the scene, `instance` stays empty and digging goes its own way.
class TutorialManager : public Component {
public:
    static inline Ref<TutorialManager> instance;

    /// Whether the tutorial lets this touch dig; it may move the point to where the hand leads.
    virtual bool HandleTouch(Vec3& position, TouchPhase phase) = 0;
    /// Shows the current step again after a touch it refused.
    virtual void RestartTutorialStep() = 0;
    /// All fingers have lifted.
    virtual void TouchEnded() = 0;
};

} // namespace fortsack
