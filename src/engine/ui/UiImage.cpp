/*
 * Turns an image's settings into quads and fans for a painter. Paint fits the rectangle, asks the
 * atlas for the sprite at the scale it will be drawn at, then picks a painting method by image
 * type. The simple and filled methods read the page from a field that Paint sets first; the sliced
 * one looks up its place again and uses that page.
 */
#include "engine/ui/UiImage.h"

#include "engine/content/Registered.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteAtlas.h"
#include "engine/ui/UiPainter.h"
#include "engine/ui/UiRect.h"

#include <array>
#include <stdexcept>
#include <vector>

namespace fortsack {

template class Registered<UiImage>;

namespace {

// The point of the rectangle at a fraction of its size, and the same for its uv.
Vec2 At(const Rect& rect, Vec2 fraction) {
    return rect.min + rect.Size() * fraction;
}

} // namespace

void UiImage::Describe(Fields& fields) {
    UiGraphic::Describe(fields);
    fields("sprite", _sprite);
    fields("imageType", _type);
    fields("fillMethod", _fillMethod);
    fields("fillOrigin", _fillOrigin);
    fields("fillAmount", _fillAmount);
    fields("fillClockwise", _fillClockwise);
    fields("preserveAspect", _preserveAspect);
    fields("borderScale", _borderScale);
}

Rect UiImage::Fitted() const {
    const Rect rect = GetRect().LocalRect();
    if (!_preserveAspect || !_sprite || _type == ImageType::Sliced)
        return rect;
    // A 200 by 100 rectangle with a sprite of aspect 1 is too wide (2 > 1), so the height stays
    // and the result is 100 by 100.
    const Vec2 size = rect.Size();
    const float aspect = _sprite->Aspect();
    const Vec2 fitted =
        size.x / size.y > aspect ? Vec2(size.y * aspect, size.y) : Vec2(size.x, size.x / aspect);
    return {rect.Center() - fitted / 2.f, rect.Center() + fitted / 2.f};
}

void UiImage::Paint(UiPainter& painter) {
    const Rect rect = Fitted();
    if (rect.Size().x <= 0 || rect.Size().y <= 0)
        return;
    std::optional<Rect> uv;
    // Cleared first, or an image that has lost its sprite would keep the old page.
    _page = nullptr;
    if (_sprite) {
        float scale = painter.pixelsPerUnit * _borderScale;
        // The larger ratio gives enough pixels on both axes: a 64 by 64 sprite in 128 by 32 has
        // ratios 2 and 0.5, so 2 is used.
        if (_type != ImageType::Sliced)
            scale = painter.pixelsPerUnit *
                    std::max(rect.Size().x / _sprite->Size().x, rect.Size().y / _sprite->Size().y);
        const std::optional<SpriteAtlas::Place> place = SpriteAtlas::Get().Find(*_sprite, scale);
        if (!place)
            return;
        uv = place->uv;
        _page = place->page;
    } else {
        // Both uv corners are the white point, so any fraction between them is white too and plain
        // colour can also be filled.
        uv = {painter.White(), painter.White()};
    }
    if (_type == ImageType::Sliced && _sprite && _sprite->IsSliced())
        PaintSliced(painter, rect);
    else if (_type == ImageType::Filled)
        PaintFilled(painter, rect, *uv);
    else
        PaintSimple(painter, rect, *uv);
}

void UiImage::PaintSimple(UiPainter& painter, const Rect& rect, const Rect& uv) {
    painter.Quad(rect, uv, DrawnColor(), _page);
}

void UiImage::PaintSliced(UiPainter& painter, const Rect& rect) {
    const Vec2 spriteSize = _sprite->Size();
    const Vec4 borders = _sprite->Borders();
    const std::optional<SpriteAtlas::Place> place =
        SpriteAtlas::Get().Find(*_sprite, painter.pixelsPerUnit * _borderScale);
    if (!place)
        return;
    const Rect& uv = place->uv;
    // Borders shrink together when the rectangle is smaller than they are.
    Vec4 sizes = borders * _borderScale;
    const Vec2 size = rect.Size();
    // One factor shrinks all four borders: left and right borders of 30 in a width of 40 give 40 /
    // 60, so each becomes 20 and the middle column is skipped. The 1e-6 avoids dividing by zero
    // without borders.
    const float fit = std::min(
        {1.f, size.x / std::max(sizes.x + sizes.z, 1e-6f), size.y / std::max(sizes.y + sizes.w, 1e-6f)});
    sizes *= fit;
    const std::array<float, 4> xs = {rect.min.x, rect.min.x + sizes.x, rect.max.x - sizes.z, rect.max.x};
    const std::array<float, 4> ys = {rect.min.y, rect.min.y + sizes.y, rect.max.y - sizes.w, rect.max.y};
    // Taken from the unshrunk borders, so a shrunk border squeezes its art rather than cropping
    // it.
    const std::array<float, 4> us = {0, borders.x / spriteSize.x, 1 - borders.z / spriteSize.x, 1};
    const std::array<float, 4> vs = {0, borders.y / spriteSize.y, 1 - borders.w / spriteSize.y, 1};
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column) {
            if (xs[column + 1] - xs[column] <= 0 || ys[row + 1] - ys[row] <= 0)
                continue;
            painter.Quad({{xs[column], ys[row]}, {xs[column + 1], ys[row + 1]}},
                         {At(uv, {us[column], vs[row]}), At(uv, {us[column + 1], vs[row + 1]})}, DrawnColor(),
                         place->page);
        }
}

void UiImage::PaintFilled(UiPainter& painter, const Rect& rect, const Rect& uv) {
    // These exits also keep the sweep that PaintRadial divides by from being zero.
    if (_fillAmount <= 0)
        return;
    if (_fillAmount >= 1) {
        PaintSimple(painter, rect, uv);
        return;
    }
    if (_fillMethod == FillMethod::Radial) {
        PaintRadial(painter, rect, uv);
        return;
    }
    // The shown part, as fractions of the rectangle.
    Vec2 from(0), to(1);
    // The same fractions cut rectangle and uv, so the picture is cropped, not squeezed: a
    // horizontal 0.25 from origin 1 shows x from 0.75 to 1.
    const int axis = _fillMethod == FillMethod::Horizontal ? 0 : 1;
    if (_fillOrigin == 1)
        from[axis] = 1 - _fillAmount;
    else
        to[axis] = _fillAmount;
    painter.Quad({At(rect, from), At(rect, to)}, {At(uv, from), At(uv, to)}, DrawnColor(), _page);
}

void UiImage::PaintRadial(UiPainter& painter, const Rect& rect, const Rect& uv) {
    // Angles are counter-clockwise from the right, measured as if the rectangle were a square.
    static constexpr float originAngles[] = {-90, 0, 90, 180};
    const float start = originAngles[std::clamp(_fillOrigin, 0, 3)];
    const float sweep = (_fillClockwise ? -360.f : 360.f) * _fillAmount;
    std::vector<float> angles{start};
    // The square's corners between the two ends, in the order the fill reaches them.
    for (int k = -8; k <= 8; ++k) {
        const float corner = 45 + 90.f * k;
        // How far along the sweep the corner lies. From 90 clockwise by 0.25 the sweep is -90:
        // corner 45 gives 0.5 and is kept, corner -45 gives 1.5 and is not. A corner right at an
        // end is dropped, as the end itself is added.
        const float along = (corner - start) / sweep;
        if (along > 1e-4f && along < 1 - 1e-4f)
            angles.push_back(corner);
    }
    std::sort(angles.begin() + 1, angles.end(),
              [&](float a, float b) { return (a - start) / sweep < (b - start) / sweep; });
    angles.push_back(start + sweep);

    // The centre goes first because Fan joins every triangle to its first point.
    std::vector<Vec2> corners{rect.Center()};
    std::vector<Vec2> uvs{At(uv, {0.5f, 0.5f})};
    for (float angle : angles) {
        const Vec2 direction(std::cos(Radians(angle)), std::sin(Radians(angle)));
        // Pushes the direction out to the square's edge: 45 degrees becomes (1, 1), the
        // rectangle's corner.
        const Vec2 onSquare = direction / std::max(std::abs(direction.x), std::abs(direction.y));
        const Vec2 fraction = (onSquare + Vec2(1)) * 0.5f;
        corners.push_back(At(rect, fraction));
        uvs.push_back(At(uv, fraction));
    }
    painter.Fan(corners, uvs, DrawnColor(), _page);
}

} // namespace fortsack
