#pragma once

#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "gameplay/crowd/obstacles/ThrottledSound.h"

#include <cstdint>

namespace fortsack {

class AudioSource;
class Rigidbody;

/// A bull that plods along its facing, pushed whenever it drops below its walking speed. It snorts when it
/// sets off after being held (penned, or stuck in the crowd), so that a player hears a charge begin.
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
    /// Slower than this while walking, the bull is held.
    static constexpr float HeldSpeed = 0.3f;
    /// Held at least this long, the bull snorts when it passes `SetOffSpeed`.
    static constexpr float HeldSeconds = 0.5f;
    static constexpr float SetOffSpeed = 0.8f;
    static constexpr float SnortCooldown = 1.5f;

    void Describe(Fields& fields) override;
    void Wake() override;
    void FixedStep() override;

    /// Pushes the bull on when it walks slower than `walkSpeed`.
    void Walk();
    /// Seconds the bull has been held so far; 0 while it moves.
    float HeldFor() const { return _heldFor; }

    /// Loading and idle each last one step; then the bull walks.
    BullState state = BullState::loading;

private:
    Vec3 Up() const;
    /// Follows whether the bull is held, and snorts when it gets going again.
    void Listen();

    Ref<Rigidbody> rbody;
    Vec3 walkDir{0, 1, 0};
    Ref<AudioSource> _sound;
    ThrottledSound _snort;
    float _heldFor = 0;
};

} // namespace fortsack
