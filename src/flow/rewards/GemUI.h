#pragma once

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

#include <boost/describe/enum.hpp>

namespace fortsack {

class UiRect;

/// How a gem icon flies: spread from a burst's source and then converge, or straight to the counter.
BOOST_DEFINE_ENUM_CLASS(AnimationType, Blast, PickUp)

/// One flying gem icon on the gem layer. It lives for its flight and then removes itself. Positions are in
/// the layer's own units.
class GemUI final : public Component {
public:
    void Describe(Fields& fields) override;
    void Wake() override;
    void Update() override;

    /// Starts a flight from `from` to `to`.
    void Play(AnimationType type, Vec2 from, Vec2 to, bool smallRadius);
    /// A burst's flight: a random spread point around the start, a pause there, then the destination.
    void PlayBlast(Vec2 from, Vec2 to, bool smallRadius);
    /// A single flight straight to the destination.
    void PlayPickUp(Vec2 from, Vec2 to);
    /// The whole flight's length, in seconds.
    float Duration() const;

    /// The icon's side as a share of the layer's height.
    float viewportHeightSize = 0.05f;
    float minBlastRadius = 1;
    float maxBlastRadius = 1;
    float blastSpeed = 0.2f;
    float toDestinationSpeed = 0.4f;
    float maxBlastDelay = 0.25f;
    float toDestinationDelay = 0.5f;

    Vec2 start{0};
    Vec2 target{0};
    Vec2 blastTarget{0};
    float timePassed = 0;
    float delay = 0;
    AnimationType current = AnimationType::PickUp;

private:
    /// Where the flight stands at a time.
    Vec2 PositionAt(float t) const;

    Ref<UiRect> _rect;
};

} // namespace fortsack
