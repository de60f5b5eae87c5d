#pragma once

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

#include <vector>

namespace fortsack {

class AudioSource;
class GuyController;
class Node;
class WorldText;

/// A block that takes a fixed number of units out of play, one at a time, counting down on its face, and
/// vanishes when the count runs out. Units of either side that touch it wait their turn in order.
class NumberedBlock : public Component {
public:
    void Describe(Fields& fields) override;
    void Wake() override;
    void Update() override;
    void CollisionEnter(const Collision& collision) override;

    /// How many units the block still takes.
    int initialCount = 5;

    /// The units waiting to be taken, first come first.
    int Waiting() const { return static_cast<int>(_toKill.size()); }

private:
    /// One waiting unit, with the life it touched in, so that a unit pooled and reborn meanwhile is spared.
    struct Waiter {
        Ref<GuyController> guy;
        unsigned life = 0;
    };

    void ShowCount();
    /// Whether the waiter is still the unit, alive, that touched the block.
    static bool StillWaiting(const Waiter& waiter);

    float _animationMaxScaleOffset = 0.2f;
    float _animSeconds = 0.3f;
    float _minSecondsBetweenDecreese = 0.15f;
    Ref<Node> _renderer;
    Ref<WorldText> _text;
    Ref<AudioSource> _sound;
    Vec3 _startAnimation{1};
    Vec3 _targetAnimation{1};
    float _timePassed = 0;
    std::vector<Waiter> _toKill;
};

} // namespace fortsack
