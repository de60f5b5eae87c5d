#include "gameplay/level/sand/Poly.h"

#include "engine/content/Registered.h"
#include "engine/physics/ConvexPieces.h"
#include "engine/physics/PolygonCollider.h"
#include "engine/render/Graphics.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Node.h"
#include "framework/pools/PrefabManager.h"
#include "gameplay/level/ThemeManager.h"
#include "gameplay/level/sand/DiggableSand.h"
#include "gameplay/level/sand/Triangulator.h"

#include <cmath>

namespace fortsack {

template class Registered<Poly>;

namespace {

using ClipperLib::cInt;
using ClipperLib::IntPoint;

/// Path units on a side of a laid cell.
constexpr cInt CellUnits = 100;
/// Rows of cells that share one shade of the mown stripes across the top.
constexpr int StripeRows = 2;
/// The darker stripes' share of the top's colour.
constexpr float StripeShade = 0.93f;
/// The foot of a cut wall is this much darker than its lip, which gives the channel its depth.
constexpr float WallFootShade = 0.55f;
/// Where bushes wait while nobody uses them.
constexpr Vec3 BushParking{-10, 0, 0};
/// Bushes closer than this (squared, world units) to the last one are left out.
constexpr float BushMinGapSquared = 0.0625f;
/// Beyond this (squared) another bush goes between two.
constexpr float BushFillGapSquared = 0.125f;
/// The spacing of bushes along a long fresh edge.
constexpr float BushSpacing = 0.3f;
/// Bushes vary in size by up to this share either way.
constexpr float BushSizeVariation = 0.2f;

/// A repeatable number in [0, 1) for a point, so that a bush keeps its look when its cell is cut again.
float Scatter(Vec2 point, unsigned salt) {
    const auto x = static_cast<unsigned>(std::lround(point.x * 100.f));
    const auto y = static_cast<unsigned>(std::lround(point.y * 100.f));
    unsigned h = x * 73856093u ^ y * 19349663u ^ salt * 83492791u;
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    h ^= h >> 15;
    return static_cast<float>(h & 0xFFFFu) / 65536.f;
}

} // namespace

void Poly::Describe(Fields& fields) {
    fields("px", px);
    fields("py", py);
}

void Poly::Wake() {
    if (!mesh)
        mesh = std::make_shared<Mesh>();
    else
        mesh->Clear();
    if (!bevelMesh)
        bevelMesh = std::make_shared<Mesh>();
    else
        bevelMesh->Clear();
    CreateMeshAt(px, py);
}

void Poly::WhenDestroyed() {
    mesh.reset();
    bevelMesh.reset();
}

void Poly::CreateMeshAt(int vx, int vy) {
    px = vx;
    py = vy;
    const cInt x = CellUnits * vx, y = CellUnits * vy;
    CreateMesh({{x, y}, {x + CellUnits, y}, {x + CellUnits, y + CellUnits}, {x, y + CellUnits}});
}

std::vector<Vec2> Poly::ToWorld(const ClipperLib::Path& outline) const {
    std::vector<Vec2> points;
    points.reserve(outline.size());
    for (const IntPoint& point : outline)
        points.emplace_back(static_cast<float>(point.X) / scale + offsetx,
                            static_cast<float>(point.Y) / scale + offsety);
    return points;
}

bool Poly::CreateMesh(ClipperLib::Path outline, ClipperLib::Paths holesInside) {
    path = std::move(outline);
    holes = std::move(holesInside);
    std::vector<std::vector<Vec2>> rings{ToWorld(path)};
    for (const ClipperLib::Path& hole : holes)
        rings.push_back(ToWorld(hole));
    if (auto* collider = GetNode().Find<PolygonCollider>())
        collider->SetPaths(rings);
    BuildTop(rings);
    BuildWalls(rings);
    if (DiggableSand* sand = DiggableSand::instance)
        sand->CellChanged(*this);
    return true;
}

bool Poly::UpdateMesh(ClipperLib::Path outline, ClipperLib::Paths holesInside) {
    if (mesh)
        mesh->Clear();
    if (bevelMesh)
        bevelMesh->Clear();
    return CreateMesh(std::move(outline), std::move(holesInside));
}

void Poly::BuildTop(const std::vector<std::vector<Vec2>>& rings) {
    Triangulator triangulator(rings.front());
    std::vector<Vec2> points;
    std::vector<std::uint32_t> triangles;
    if (rings.size() == 1) {
        points = rings.front();
        triangles = triangulator.Triangulate();
        area = triangulator.area;
    } else {
        // Ears can't be clipped around a hole, so a holed cell's top is laid as convex pieces instead.
        area = triangulator.Area();
        for (std::size_t i = 1; i < rings.size(); ++i)
            area += Triangulator(rings[i]).Area();
        PieceLimits limits;
        limits.maxVertices = 64;
        for (const std::vector<Vec2>& piece : ConvexPieces(rings, limits)) {
            const auto first = static_cast<std::uint32_t>(points.size());
            points.insert(points.end(), piece.begin(), piece.end());
            for (std::uint32_t i = 1; i + 1 < piece.size(); ++i)
                triangles.insert(triangles.end(), {first, first + i + 1, first + i});
        }
    }
    if (!mesh)
        return;
    const bool darkStripe = (py / StripeRows) % 2 == 1;
    const Color shade = darkStripe ? Color{StripeShade, StripeShade, StripeShade, 1} : Color{1, 1, 1, 1};
    mesh->positions.clear();
    for (const Vec2& point : points)
        mesh->positions.emplace_back(point, topZ);
    mesh->normals.assign(points.size(), Vec3(0, 0, -1));
    mesh->colors.assign(points.size(), shade.Packed());
    mesh->indices = std::move(triangles);
    mesh->MarkChanged();
}

void Poly::BuildWalls(const std::vector<std::vector<Vec2>>& rings) {
    if (!bevelMesh)
        return;
    Mesh& walls = *bevelMesh;
    walls.Clear();
    const std::uint32_t lip = Color{1, 1, 1, 1}.Packed();
    const std::uint32_t foot = Color{WallFootShade, WallFootShade, WallFootShade, 1}.Packed();
    // Each side has its own corners, so that it is lit as the flat face it is.
    for (const std::vector<Vec2>& ring : rings) {
        const std::size_t n = ring.size();
        for (std::size_t i = 0; i < n; ++i) {
            const Vec2 a = ring[i], b = ring[(i + 1) % n];
            const Vec2 along = b - a;
            const Vec3 outwards(Normalized(Vec2(along.y, -along.x)), 0);
            const auto first = static_cast<std::uint32_t>(walls.positions.size());
            walls.positions.insert(walls.positions.end(),
                                   {Vec3(a, topZ), Vec3(b, topZ), Vec3(a, depth), Vec3(b, depth)});
            walls.normals.insert(walls.normals.end(), 4, outwards);
            walls.colors.insert(walls.colors.end(), {lip, lip, foot, foot});
            walls.indices.insert(walls.indices.end(),
                                 {first, first + 1, first + 2, first + 1, first + 3, first + 2});
        }
    }
    walls.MarkChanged();
}

bool Poly::IsFreshEdge(IntPoint a, IntPoint b) const {
    // A side of the laid square is shared with the next cell, or with the track's wall: bushes there would
    // draw the grid. Only the sand's near edge faces open ground from the start.
    const cInt left = CellUnits * px, bottom = CellUnits * py;
    const cInt right = left + CellUnits, top = bottom + CellUnits;
    const bool alongX = a.X == b.X && (a.X == left || a.X == right);
    const bool alongY = a.Y == b.Y && (a.Y == bottom || a.Y == top);
    if (alongY && a.Y == 0)
        return true;
    return !alongX && !alongY;
}

void Poly::UpdateBushes(bool areVisible) {
    if (!ThemeManager::ThemeHasBushTexture() || Graphics::GetQuality() == Quality::Low)
        return;
    for (const Ref<MeshRenderer>& bush : _bushes)
        if (MeshRenderer* alive = bush)
            alive->GetNode().SetPosition(BushParking);
    int n = 0;
    if (areVisible) {
        Vec2 previous{-100, 100};
        bool onFreshEdge = false;
        auto place = [&](Vec2 point, bool fill) {
            const float gap = LengthSquared(point - previous);
            if (gap <= BushMinGapSquared)
                return;
            if (fill && gap > BushFillGapSquared) {
                const int between = std::max(1, static_cast<int>(std::sqrt(gap) / BushSpacing) - 1);
                for (int i = 1; i <= between; ++i)
                    AddBushAt(n++, previous + (point - previous) * (static_cast<float>(i) / (between + 1)),
                              true);
            }
            AddBushAt(n++, point, true);
            previous = point;
        };
        std::vector<const ClipperLib::Path*> rings{&path};
        for (const ClipperLib::Path& hole : holes)
            rings.push_back(&hole);
        for (const ClipperLib::Path* ring : rings) {
            const std::vector<Vec2> points = ToWorld(*ring);
            const std::size_t count = ring->size();
            onFreshEdge = false;
            for (std::size_t i = 0; i < count; ++i) {
                const std::size_t j = (i + 1) % count;
                if (!IsFreshEdge((*ring)[i], (*ring)[j])) {
                    onFreshEdge = false;
                    continue;
                }
                place(points[i], onFreshEdge);
                place(points[j], true);
                onFreshEdge = true;
            }
        }
    }
    while (static_cast<int>(_bushes.size()) > n) {
        if (MeshRenderer* bush = _bushes.back())
            ReturnBush(*bush);
        _bushes.pop_back();
    }
}

void Poly::AddBushAt(int n, Vec2 pos, bool isVisible) {
    MeshRenderer* bush = n < static_cast<int>(_bushes.size()) ? _bushes[n].Get() : nullptr;
    if (!bush) {
        PrefabManager* pools = PrefabManager::instance;
        Node* made = pools ? pools->GetPooledInstance(BushPath) : nullptr;
        if (!made)
            return;
        made->SetParent(&GetNode(), Keep::World);
        bush = made->Find<MeshRenderer>();
        if (!bush)
            return;
        if (n < static_cast<int>(_bushes.size()))
            _bushes[n] = bush;
        else
            _bushes.emplace_back(bush);
    }
    const Node* parent = GetNode().Parent();
    const Vec3 origin = parent ? parent->Position() : Vec3(0);
    Node& node = bush->GetNode();
    node.SetPosition({origin.x + pos.x, origin.y + pos.y, 0});
    node.SetLocalRotation(Euler(0, 0, 360 * Scatter(pos, 1)));
    node.SetLocalScale(1 + BushSizeVariation * (2 * Scatter(pos, 2) - 1));
    bush->SetEnabled(isVisible);
}

void Poly::ReturnBush(MeshRenderer& bush) {
    Node& node = bush.GetNode();
    node.SetPosition(BushParking);
    if (PrefabManager* pools = PrefabManager::instance) {
        node.SetParent(&pools->GetNode(), Keep::World);
        pools->ReturnToPool(BushPath, &node);
    }
}

void Poly::ClearBushes() {
    if (!ThemeManager::ThemeHasBushTexture())
        return;
    for (const Ref<MeshRenderer>& bush : _bushes)
        if (MeshRenderer* alive = bush)
            ReturnBush(*alive);
    _bushes.clear();
}

void Poly::CleanUp() {
    mesh.reset();
    bevelMesh.reset();
    for (const Ref<MeshRenderer>& bush : _bushes)
        if (MeshRenderer* alive = bush)
            ReturnBush(*alive);
    _bushes.clear();
}

} // namespace fortsack
