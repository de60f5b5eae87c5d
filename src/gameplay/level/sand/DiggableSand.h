#pragma once

#include "engine/scene/Component.h"

#include <vector>

namespace fortsack {

class Poly;

/// Lays the level's sand as a grid of square cells over the track, x from -3 to 3 and y from -2 to 60, at
/// every level build.
class DiggableSand : public Component {
public:
    /// The template of a cell.
    static constexpr const char* PolyPath = "Level/Sand/Poly";

    static inline Ref<DiggableSand> instance;

    void Describe(Fields& fields) override;
    void Wake() override { instance = this; }

    /// Lays a fresh grid under the world's bush parent; only the nearest row shows bushes.
    void BuildSand();
    /// Lets every cell of the level go of its meshes and bushes, split-off pieces included; the level's
    /// clear destroys the cells themselves.
    void CleanUp();

    int ResolutionX() const { return _resolutionX; }
    int ResolutionY() const { return _resolutionY; }
    /// The cell laid at (vx, vy), while it lives.
    Poly* Cell(int vx, int vy) const;

    std::vector<Ref<Poly>> polyGrid;

private:
    int _resolutionX = 6;
    int _resolutionY = 62;
};

} // namespace fortsack
