#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Math.h"

#include <span>
#include <string>

namespace fortsack {

class Text;
class UiRect;

namespace RectExtensions {

/// The rectangle's pivot in view pixels from the bottom left, as its canvas last laid it out; before any
/// layout, its node's x and y.
Vec2 GetScreenPosition(const UiRect& rect);

/// Changes the size delta so that the rectangle has this size, in canvas units, with its current anchors
/// and its parent's size from the last layout.
void SetSize(UiRect& rect, Vec2 size);

} // namespace RectExtensions

namespace TextExtensions {

/// Puts the same text in each one; missing ones are passed over.
void SetText(std::span<const Ref<Text>> texts, const std::string& text);

} // namespace TextExtensions
} // namespace fortsack
