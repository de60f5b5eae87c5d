#pragma once

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

#include <polyclipping/clipper.hpp>

#include <memory>
#include <vector>

namespace fortsack {

class Mesh;
class MeshRenderer;
class PolygonCollider;

/// One cell of the diggable sand: an area in path units (1/100 world unit, from the sand's lower left
/// corner), with its collider on the grass layer, a flat top, cut walls that give it depth and bushes along
/// its freshly cut edges. A cell only ever shrinks, so it stays inside the square it was laid as. Its top and
/// walls are drawn merged with those of its neighbours (see `DiggableSand`).
class Poly : public Component {
public:
    /// Path units per world unit.
    static constexpr float scale = 100;
    /// z of the sand's top and of the bottom of its walls (positive z is away from the camera).
    static constexpr float topZ = -0.5f;
    static inline float depth = 1;
    /// The world point of path (0, 0).
    static constexpr float offsetx = -3, offsety = -2;
    /// The pool the bushes are lent from.
    static constexpr const char* BushPath = "Level/Sand/Bush";

    void Describe(Fields& fields) override;
    void Wake() override;
    void WhenDestroyed() override;

    /// Lays the fresh square of grid cell (vx, vy).
    void CreateMeshAt(int vx, int vy);
    /// Builds collider, top and walls for an outline and the holes inside it; returns true.
    bool CreateMesh(ClipperLib::Path outline, ClipperLib::Paths holesInside = {});
    /// Clears both meshes and builds them again; returns true.
    bool UpdateMesh(ClipperLib::Path outline, ClipperLib::Paths holesInside = {});

    /// Shows bushes along the cell's fresh edges, reusing the ones it has, or returns them all to the pool.
    void UpdateBushes(bool areVisible);
    /// Puts the n-th bush (a reused or new one) at a point of the sand.
    void AddBushAt(int n, Vec2 pos, bool isVisible);
    void ClearBushes();
    /// Lets go of the meshes and the bushes.
    void CleanUp();

    /// The outline, counter-clockwise, in path units.
    ClipperLib::Path path;
    /// Outlines of holes that lie wholly inside it, clockwise.
    ClipperLib::Paths holes;
    /// The grid cell it was laid as, which a split-off piece inherits.
    int px = 0, py = 0;
    /// In world units², holes taken off; positive for a counter-clockwise outline.
    float area = 0;

    /// The top and the walls, in world units.
    std::shared_ptr<Mesh> mesh;
    std::shared_ptr<Mesh> bevelMesh;

    int BushCount() const { return static_cast<int>(_bushes.size()); }

private:
    /// The outline's points in world units.
    std::vector<Vec2> ToWorld(const ClipperLib::Path& outline) const;
    void BuildTop(const std::vector<std::vector<Vec2>>& rings);
    void BuildWalls(const std::vector<std::vector<Vec2>>& rings);
    /// Whether the edge from a to b (path units) was cut, rather than being a side of the laid square that
    /// another cell or the track's wall continues.
    bool IsFreshEdge(ClipperLib::IntPoint a, ClipperLib::IntPoint b) const;
    void ReturnBush(MeshRenderer& bush);

    std::vector<Ref<MeshRenderer>> _bushes;
    /// The section of rows that draws it, once it has one.
    int _section = -1;

    friend class DiggableSand;
};

} // namespace fortsack
