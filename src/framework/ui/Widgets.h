#pragma once

#include "engine/core/EnumNames.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/UiVertexModifier.h"

namespace fortsack {

/// Spins its node about an axis of its own.
class RotateOverTime : public Component {
public:
    void Describe(Fields& fields) override;
    void Update() override;

private:
    Vec3 _axis{0, 0, 1};
    /// Degrees per second.
    float _speed = 1;
    bool _useUnscaledTime = false;
};

/// Pulls a full-screen panel in from the top and bottom on tall screens, clear of notches and bars.
class KvSafeZone : public Component {
public:
    void Describe(Fields& fields) override;
    void Start() override;
    void WhenEnabled() override;

    /// Applies the margins again if the view's shape changed since the last time.
    void UpdatePanel();

private:
    /// Canvas units.
    float topMargin = 29;
    float bottomMargin = 0;
    /// The view's width over height when the margins were last applied.
    float aspect = 0;
};

/// Pulses its node's scale up and down on game time.
class UIScaleWave : public Component {
public:
    void Describe(Fields& fields) override;
    void Update() override;

private:
    float _speed = 1;
    float _amount = 0.3f;
};

/// A quarter-turn step, named by its angle in degrees.
BOOST_DEFINE_ENUM_CLASS(Rotation, Zero, Ninety, OneEighty, TwoSeventy)

/// Turns its graphic by a quarter-turn step, clockwise, within its own rectangle: the turn works in the
/// rectangle's normalised space, so a quarter turn maps the rectangle onto itself and stretches the content
/// to fill it.
class UIRotate : public Component, public UiVertexModifier {
public:
    void Describe(Fields& fields) override;
    void ModifyVertices(std::span<FlatVertex> vertices, const UiRect& rect) override;

    void SetRotation(Rotation rotation) { _rotation = rotation; }
    void SetUsePivot(bool usePivot) { _usePivot = usePivot; }

private:
    Rotation _rotation = Rotation::Zero;
    /// Whether it turns about the rectangle's pivot rather than its centre.
    bool _usePivot = true;
};

/// Mirrors its graphic inside its own rectangle, across either axis or both.
class UIFlip : public Component, public UiVertexModifier {
public:
    void Describe(Fields& fields) override;
    void ModifyVertices(std::span<FlatVertex> vertices, const UiRect& rect) override;

    void SetFlip(bool flipX, bool flipY) {
        _flipX = flipX;
        _flipY = flipY;
    }

private:
    bool _flipX = false;
    bool _flipY = false;
};

/// A content-size fitter that, once it has sized its own rectangle, has the unbroken line of fitters above
/// it size theirs again, so that a panel grows with what grew inside it.
class ReverseSizeFitter : public ContentSizeFitter {
public:
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;

private:
    /// Calls `layout` on the fitter of each ancestor in turn, up to the first ancestor without one.
    void FitAncestors(void (ContentSizeFitter::*layout)());

    /// Set while fitters above are sized again, so that one that is itself reversed doesn't walk again.
    static bool _applyingLayout;
};

} // namespace fortsack
