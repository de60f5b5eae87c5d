/*
 * Places children in rows, columns or grids, and works out how much room they need. Arrange writes
 * anchors, size and position into each child through Place, while ContentSize only adds up sizes
 * and changes nothing. The two follow the same rules for spacing, padding and columns, so a change
 * to one has to be matched in the other.
 */
#include "engine/ui/Layouts.h"

#include "engine/content/Registered.h"
#include "engine/ui/UiRect.h"

namespace fortsack {

template class Registered<HorizontalLayout>;
template class Registered<VerticalLayout>;
template class Registered<GridLayout>;

void Padding::Describe(Fields& fields) {
    fields("left", left);
    fields("right", right);
    fields("top", top);
    fields("bottom", bottom);
}

void LayoutGroup::Describe(Fields& fields) {
    fields("padding", padding);
    fields("childAlignment", childAlignment);
}

// Relies on the order of Alignment, three across by three down: MiddleRight is 5, so 5 % 3 = 2
// gives 1 across and 5 / 3 = 1 gives 0.5 up.
Vec2 LayoutGroup::AlignmentFraction() const {
    const int index = static_cast<int>(childAlignment);
    return {(index % 3) * 0.5f, 1 - (index / 3) * 0.5f};
}

Rect LayoutGroup::Inner(const Rect& rect) const {
    return {rect.min + Vec2(padding.left, padding.bottom), rect.max - Vec2(padding.right, padding.top)};
}

Vec2 LayoutGroup::SizeIn(const UiRect& child, Vec2 parentSize) {
    return (child.AnchorMax() - child.AnchorMin()) * parentSize + child.SizeDelta();
}

// With both anchors in the corner, the size delta is the whole size and the position is that of
// the pivot, counted from the parent's corner. A slot from 10 to 110 with a pivot of 0.5 gives 60
// when the parent starts at 0.
void LayoutGroup::Place(UiRect& child, const Rect& parent, const Rect& slot) {
    child.SetAnchors(Vec2(0), Vec2(0));
    child.SetSizeDelta(slot.Size());
    child.SetPosition(slot.min - parent.min + slot.Size() * child.Pivot());
}

void LinearLayout::Describe(Fields& fields) {
    LayoutGroup::Describe(fields);
    fields("spacing", spacing);
    fields("controlChildLength", controlChildLength);
    fields("controlChildThickness", controlChildThickness);
    fields("expandChildren", expandChildren);
}

void LinearLayout::Arrange(const Rect& rect, const std::vector<UiRect*>& children) const {
    if (children.empty())
        return;
    // Along is the layout's direction, across the other axis.
    const int along = _vertical ? 1 : 0;
    const int across = 1 - along;
    const Rect inner = Inner(rect);
    const Vec2 innerSize = inner.Size();
    const Vec2 align = AlignmentFraction();
    const float count = static_cast<float>(children.size());
    // Equal lengths once the gaps are taken off: 320 units, 3 children and a spacing of 10 give
    // 100 each.
    const float share = (innerSize[along] - spacing * (count - 1)) / count;

    std::vector<Vec2> sizes;
    float total = spacing * (count - 1);
    for (const UiRect* child : children) {
        // Anchors refer to the full rectangle, not the padding box. Once Place has run they
        // coincide, so later passes read back the stored size.
        Vec2 size = SizeIn(*child, rect.Size());
        if (controlChildLength && expandChildren)
            size[along] = share;
        if (controlChildThickness)
            size[across] = innerSize[across];
        sizes.push_back(size);
        total += size[along];
    }
    // Held at zero, so children that are too long start at the leading edge and overflow the far
    // one, whatever the alignment.
    const float extra = std::max(0.f, innerSize[along] - total);
    // Without control of sizes, expanding shares out the room between the children instead.
    const float slotExtra = expandChildren && !controlChildLength ? extra / count : 0;
    // A column runs downwards, so its alignment fraction counts from the top.
    const float alongAlign = _vertical ? 1 - align.y : align.x;
    // Free room is used only once. With 60 to spare, 3 centred children start at 30, or, when
    // expanding, each slot grows by 20 and its child sits 10 into it.
    float cursor = slotExtra > 0 ? 0 : extra * alongAlign;
    for (std::size_t i = 0; i < children.size(); ++i) {
        const Vec2 size = sizes[i];
        const float start = cursor + slotExtra * alongAlign;
        Vec2 min;
        min[across] = inner.min[across] + (innerSize[across] - size[across]) * align[across];
        // In a column `start` counts down from the top, and the child's height comes off too
        // because `min` is its lower corner.
        min[along] = _vertical ? inner.max.y - start - size.y : inner.min.x + start;
        Place(*children[i], rect, {min, min + size});
        cursor += size[along] + slotExtra + spacing;
    }
}

// Lengths add up and the thickest child sets the other axis: a row of 100 by 40 and 50 by 60 with
// a spacing of 10 needs 160 by 60 before padding.
Vec2 LinearLayout::ContentSize(const std::vector<Vec2>& children, Vec2) const {
    const int along = _vertical ? 1 : 0;
    Vec2 content(0);
    for (const Vec2& child : children) {
        content[along] += child[along];
        content[1 - along] = std::max(content[1 - along], child[1 - along]);
    }
    // The unsigned count would wrap round if 1 were taken from an empty list.
    if (!children.empty())
        content[along] += spacing * static_cast<float>(children.size() - 1);
    return content + PaddingSize();
}

void GridLayout::Describe(Fields& fields) {
    LayoutGroup::Describe(fields);
    fields("cellSize", cellSize);
    fields("spacing", spacing);
    fields("constraint", constraint);
    fields("count", count);
}

void GridLayout::Arrange(const Rect& rect, const std::vector<UiRect*>& children) const {
    if (children.empty())
        return;
    const int n = static_cast<int>(children.size());
    const Rect inner = Inner(rect);
    const Vec2 innerSize = inner.Size();
    const int columns = Columns(n, innerSize.x);
    // Rounds up so that a partly filled last row counts: 7 children in 3 columns make 3 rows.
    const int rows = (n + columns - 1) / columns;
    const Vec2 grid(columns * cellSize.x + (columns - 1) * spacing.x,
                    rows * cellSize.y + (rows - 1) * spacing.y);
    const Vec2 align = AlignmentFraction();
    // The grid is aligned as one block, so a short last row still starts at the left column.
    const float left = inner.min.x + (innerSize.x - grid.x) * align.x;
    const float top = inner.max.y - (innerSize.y - grid.y) * (1 - align.y);
    for (int i = 0; i < n; ++i) {
        const int column = i % columns;
        const int row = i / columns;
        const Vec2 min(left + column * (cellSize.x + spacing.x),
                       top - (row + 1) * cellSize.y - row * spacing.y);
        Place(*children[i], rect, {min, min + cellSize});
    }
}

int GridLayout::Columns(int children, float innerWidth) const {
    const int fixed = std::max(count, 1);
    // A fixed number of rows is an upper limit, since cells still fill row by row. When flexible,
    // one spacing is added to the width because the last column has none after it: 320 wide with
    // cells of 100 and a spacing of 10 gives 330 / 110 = 3.
    const int columns =
        constraint == GridConstraint::FixedColumns ? fixed
        : constraint == GridConstraint::FixedRows
            ? (children + fixed - 1) / fixed
            : static_cast<int>((innerWidth + spacing.x) / std::max(cellSize.x + spacing.x, 1e-3f));
    // At least 1, as callers divide by it, and no more than the children, so that empty columns
    // don't widen the block being aligned.
    return std::clamp(columns, 1, std::max(children, 1));
}

// The cells are of one size whatever the children's, so only their count matters.
Vec2 GridLayout::ContentSize(const std::vector<Vec2>& children, Vec2 size) const {
    const int n = static_cast<int>(children.size());
    if (n == 0)
        return PaddingSize();
    // Padding comes off first, so that the column count agrees with the one Arrange gets from its
    // inner width.
    const int columns = Columns(n, size.x - PaddingSize().x);
    const int rows = (n + columns - 1) / columns;
    return Vec2(columns * cellSize.x + (columns - 1) * spacing.x,
                rows * cellSize.y + (rows - 1) * spacing.y) +
           PaddingSize();
}

} // namespace fortsack
