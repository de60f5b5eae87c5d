#pragma once

#include "engine/core/EnumNames.h"
#include "engine/math/Geometry.h"
#include "engine/scene/Component.h"

#include <vector>

namespace fortsack {

class Fields;
class UiRect;

BOOST_DEFINE_ENUM_CLASS(Alignment, UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight,
                        LowerLeft, LowerCenter, LowerRight)

/// Space kept clear inside a rectangle's edges, in canvas units.
struct Padding {
    float left = 0, right = 0, top = 0, bottom = 0;

    void Describe(Fields& fields);
};

/// Places the rectangles of its node's active children, in order, before they are laid out. A placed child
/// is anchored at its parent's bottom left corner; its own anchors are overwritten.
class LayoutGroup : public Component {
public:
    void Describe(Fields& fields) override;

    /// Places the children within `rect`, the node's own rectangle in its units.
    virtual void Arrange(const Rect& rect, const std::vector<UiRect*>& children) const = 0;
    /// The size that children of these sizes need, with the spacing and the padding, when the node's own
    /// rectangle is `size`.
    virtual Vec2 ContentSize(const std::vector<Vec2>& children, Vec2 size) const = 0;

    Padding padding;
    Alignment childAlignment = Alignment::UpperLeft;

protected:
    /// Where the alignment puts things, from 0 to 1 on each axis (1 being the top).
    Vec2 AlignmentFraction() const;
    /// The rectangle inside the padding.
    Rect Inner(const Rect& rect) const;
    /// The padding's width and height together.
    Vec2 PaddingSize() const { return {padding.left + padding.right, padding.top + padding.bottom}; }
    /// A child's size as its anchors and parent would give it.
    static Vec2 SizeIn(const UiRect& child, Vec2 parentSize);
    /// Anchors the child at the parent's bottom left corner and places it at `slot`.
    static void Place(UiRect& child, const Rect& parent, const Rect& slot);
};

/// A row or a column of children, with spacing between them.
class LinearLayout : public LayoutGroup {
public:
    void Describe(Fields& fields) override;
    void Arrange(const Rect& rect, const std::vector<UiRect*>& children) const override;
    Vec2 ContentSize(const std::vector<Vec2>& children, Vec2 size) const override;

    float spacing = 0;
    /// Whether the layout sets the children's sizes along and across its direction: along, it shares the
    /// space out equally when `expandChildren` is set; across, it gives them the whole padding box.
    bool controlChildLength = false;
    bool controlChildThickness = false;
    /// Whether the children share out all the space along the direction.
    bool expandChildren = false;

protected:
    explicit LinearLayout(bool vertical) : _vertical(vertical) {}

private:
    bool _vertical;
};

/// Children left to right.
class HorizontalLayout : public LinearLayout {
public:
    HorizontalLayout() : LinearLayout(false) {}
};

/// Children top to bottom.
class VerticalLayout : public LinearLayout {
public:
    VerticalLayout() : LinearLayout(true) {}
};

BOOST_DEFINE_ENUM_CLASS(GridConstraint, Flexible, FixedColumns, FixedRows)

/// Children in cells of one size, row by row from the top left. A flexible grid fits as many columns as
/// the width takes.
class GridLayout : public LayoutGroup {
public:
    void Describe(Fields& fields) override;
    void Arrange(const Rect& rect, const std::vector<UiRect*>& children) const override;
    Vec2 ContentSize(const std::vector<Vec2>& children, Vec2 size) const override;

    Vec2 cellSize{100};
    Vec2 spacing{0};
    GridConstraint constraint = GridConstraint::Flexible;
    int count = 2;

private:
    /// How many columns the children go in, within a padding box this wide.
    int Columns(int children, float innerWidth) const;
};

} // namespace fortsack
