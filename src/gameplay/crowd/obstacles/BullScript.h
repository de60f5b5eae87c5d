#pragma once

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

#include <cstdint>

namespace fortsack {

class Rigidbody;

/// A bull that plods along its facing, pushed whenever it drops below its walking speed.
class BullScript : public Component {
public:
    /// Only code sets the state; nothing in the game puts a bull to sleep.
    enum class BullState : std::int32_t { loading = 0, idle = 1, walking = 2, sleeping = 3 };

    /// Below this speed, in units a second, the bull is pushed on.
    static constexpr float walkSpeed = 1.2f;
    /// The push of a step, in newtons, along the bull's facing.
    static constexpr float WalkForce = 105;
    /// How far the kept walking direction is stretched past the facing; the push is along it, normalised.
    static constexpr float WalkDirectionScale = 1.1f;

    void Describe(Fields& fields) override;
    void Wake() override;
    void FixedStep() override;

    /// Pushes the bull on when it walks slower than `walkSpeed`.
    void Walk();

    /// Loading and idle each last one step; then the bull walks.
    BullState state = BullState::loading;

private:
    Vec3 Up() const;

    Ref<Rigidbody> rbody;
    Vec3 walkDir{0, 1, 0};
};

} // namespace fortsack
