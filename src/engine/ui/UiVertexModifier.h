#pragma once

#include "engine/render/FlatGeometry.h"

#include <span>

namespace fortsack {

class UiRect;

/// A component beside a graphic that reshapes what the graphic drew: after the graphic writes its vertices,
/// each live one on its node is called in component order, before the vertices go to the view.
class UiVertexModifier {
public:
    virtual ~UiVertexModifier() = default;
    /// Changes the graphic's vertices in place. Positions are in the units of `rect`, whose `LocalRect`
    /// the graphic drew in.
    virtual void ModifyVertices(std::span<FlatVertex> vertices, const UiRect& rect) = 0;
};

} // namespace fortsack
