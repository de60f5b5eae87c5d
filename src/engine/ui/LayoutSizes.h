#pragma once

#include "engine/math/Geometry.h"

namespace fortsack {

class Node;
class UiRect;

/// The sizes that a node's content asks of its rectangle, in canvas units, for fitting it to them.
namespace LayoutSizes {

/// The size a rectangle has within a parent of that size, by its anchors and size delta.
Vec2 Within(const UiRect& rect, Vec2 parentSize);

/// What the node's content needs at least, when its rectangle is `size`: a layout group's children (at the
/// sizes they have or their own fitters give them) with its spacing and padding; nothing for a text or an
/// image, which may shrink to nothing.
Vec2 Minimum(const Node& node, Vec2 size);
/// What the node's content would like, when its rectangle is `size`: a layout group's children with its
/// spacing and padding, else the largest of its text (unwrapped in width; in height, wrapped at the
/// rectangle's width) and its image's sprite.
Vec2 Preferred(const Node& node, Vec2 size);

/// The size a child of a layout group has as the group arranges it in a rectangle of `parentSize`: its own,
/// or what its fitter makes of it.
Vec2 OfChild(const Node& child, Vec2 parentSize);

} // namespace LayoutSizes
} // namespace fortsack
