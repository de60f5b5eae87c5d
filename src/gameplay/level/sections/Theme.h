#pragma once

#include "engine/content/Asset.h"
#include "engine/math/Color.h"

#include <memory>

namespace fortsack {

class Mesh;

/// A level's look: the colours of the sand's top and cut walls, of its bushes, of the floor beneath, of
/// the ground around the track and of the side walls.
class Theme : public Asset {
public:
    void Describe(Fields& fields) override;

    Color GrassTop() const { return _grassTop; }
    Color GrassEdge() const { return _grassEdge; }
    Color Bush() const { return _bush; }
    /// The shape of the bushes along fresh edges; a theme without one grows none.
    const std::shared_ptr<Mesh>& BushTexture() const { return _bushTexture; }
    Color Floor() const { return _floor; }
    Color FloorBackground() const { return _floorBackground; }
    Color Wall() const { return _wall; }

private:
    Color _grassTop;
    Color _grassEdge;
    Color _bush;
    std::shared_ptr<Mesh> _bushTexture;
    Color _floor;
    Color _floorBackground;
    Color _wall;
};

} // namespace fortsack
