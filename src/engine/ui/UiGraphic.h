#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace fortsack {

class UiPainter;
class UiRect;

/// Something that a canvas draws in its node's `UiRect`, and that catches touches there.
class UiGraphic : public Component {
public:
    void Describe(Fields& fields) override;

    const Color& GetColor() const { return _color; }
    void SetColor(const Color& color) { _color = color; }
    /// Whether touches on it stop here; a plain picture that shouldn't block can turn this off.
    bool IsRaycastTarget() const { return _raycastTarget; }
    void SetRaycastTarget(bool target) { _raycastTarget = target; }

    /// A colour that multiplies its own, as a button sets for its pressed look.
    void SetTint(const Color& tint) { _tint = tint; }
    Color DrawnColor() const { return _color * _tint; }

    /// The rectangle it draws in; throws when its node has none.
    UiRect& GetRect() const;

    /// Writes its triangles in its rectangle's units.
    virtual void Paint(UiPainter& painter) = 0;

private:
    Color _color;
    Color _tint;
    bool _raycastTarget = true;
};

} // namespace fortsack
