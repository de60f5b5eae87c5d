#pragma once

#include "engine/core/Event.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace fortsack {

class Camera;
class UiRect;

/// Follows the first finger on the screen and tells others when it comes down, moves and lifts. A touch
/// that begins in a margin of the view is ignored for its whole life; one that moves into a margin ends
/// there. While disabled it tells nothing.
class TouchManager : public Component {
public:
    static inline Ref<TouchManager> instance;

    void Describe(Fields& fields) override;
    void Check() const override;
    void Wake() override;
    void Update() override;

    /// A touch began inside the margins.
    Event<> OnTouchDown;
    /// That touch ended, or left the area inside the margins.
    Event<> OnTouchUp;
    /// That touch moved inside the margins.
    Event<> OnTouchMoved;
    /// Every frame in which the first finger is moving or holding still, inside the margins or not.
    Event<> OnTouch;

    /// View pixels where the touch began, where it is, where it was at the last move, and that move.
    Vec2 FirstPixelPosition{0};
    Vec2 CurrentPixelPosition{0};
    Vec2 PreviousPixelPos{0};
    Vec2 DeltaPixelPosition{0};

    /// The authored camera, or the main one.
    Camera* GetCamera() const;

private:
    void TouchBegan(Vec2 pixel);
    void TouchMoved(Vec2 pixel);
    void TouchEnded(Vec2 pixel);
    bool IsInsideMargins(Vec2 pixel) const;
    Vec2 ToViewport(Vec2 pixel) const;
    /// Puts the finger marker over a view pixel.
    void PlaceFinger(Vec2 pixel);

    Ref<Camera> _mainCamera;
    /// Shares of the view, from 0 to 1, at each edge.
    float _topMargin = 0;
    float _bottomMargin = 0;
    float _rightMargin = 0;
    float _leftMargin = 0;
    /// A touch that ends this far (in shares of the view) from where it began, within `_maxSwipeTime`
    /// seconds, was a swipe.
    float _minSwipeViewportLength = 0.1f;
    float _maxSwipeTime = 0.3f;
    float _firstTouchTime = 0;
    bool _touchIsValid = false;
    float _minSwipeLengthSquared = 0;
    Ref<UiRect> finger;
};

} // namespace fortsack
