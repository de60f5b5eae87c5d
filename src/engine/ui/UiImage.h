#pragma once

#include "engine/core/EnumNames.h"
#include "engine/math/Geometry.h"
#include "engine/ui/UiGraphic.h"

#include <memory>

namespace fortsack {

class Sprite;
struct Texture;

BOOST_DEFINE_ENUM_CLASS(ImageType, Simple, Sliced, Filled)
BOOST_DEFINE_ENUM_CLASS(FillMethod, Horizontal, Vertical, Radial)

/// A sprite, or plain colour without one, drawn in its node's rectangle: stretched, nine-sliced (the borders
/// keep their size) or partly filled, as progress bars and countdown rings are.
class UiImage : public UiGraphic {
public:
    void Describe(Fields& fields) override;
    void Paint(UiPainter& painter) override;

    const std::shared_ptr<Sprite>& GetSprite() const { return _sprite; }
    void SetSprite(std::shared_ptr<Sprite> sprite) { _sprite = std::move(sprite); }

    ImageType Type() const { return _type; }
    void SetType(ImageType type) { _type = type; }

    /// How much of a filled image shows, from 0 to 1.
    float FillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount) { _fillAmount = Clamp01(amount); }
    FillMethod GetFillMethod() const { return _fillMethod; }
    void SetFillMethod(FillMethod method) { _fillMethod = method; }
    /// Where filling starts. Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top. Radial: 0 bottom,
    /// 1 right, 2 top, 3 left.
    int FillOrigin() const { return _fillOrigin; }
    void SetFillOrigin(int origin) { _fillOrigin = origin; }
    bool FillsClockwise() const { return _fillClockwise; }
    void SetFillClockwise(bool clockwise) { _fillClockwise = clockwise; }

    /// Whether a simple or filled image keeps its sprite's shape, centred in the rectangle.
    bool PreservesAspect() const { return _preserveAspect; }
    void SetPreserveAspect(bool preserve) { _preserveAspect = preserve; }
    /// Canvas units per sprite unit of a sliced image's borders.
    float BorderScale() const { return _borderScale; }

private:
    void PaintSimple(UiPainter& painter, const Rect& rect, const Rect& uv);
    void PaintSliced(UiPainter& painter, const Rect& rect);
    void PaintFilled(UiPainter& painter, const Rect& rect, const Rect& uv);
    void PaintRadial(UiPainter& painter, const Rect& rect, const Rect& uv);
    /// The rectangle to draw in, fitted to the sprite's shape when asked.
    Rect Fitted() const;

    std::shared_ptr<Sprite> _sprite;
    ImageType _type = ImageType::Simple;
    FillMethod _fillMethod = FillMethod::Horizontal;
    int _fillOrigin = 0;
    float _fillAmount = 1;
    bool _fillClockwise = true;
    bool _preserveAspect = false;
    float _borderScale = 1;
    // The atlas page of the sprite being painted; null for the shared atlas.
    const Texture* _page = nullptr;
};

} // namespace fortsack
