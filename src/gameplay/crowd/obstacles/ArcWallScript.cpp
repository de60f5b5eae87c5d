/*
 * Builds a curved wall's mesh and collider outline from a radius and an angle, and plays a thud
 * when a unit runs hard into a wall or border piece. Wake finds the renderer and calls UpdateMesh,
 * which has Build compute the arrays in local space and moves them into the mesh and the collider,
 * so that what is seen and what blocks come from the same numbers. Build itself keeps no state.
 */
#include "gameplay/crowd/obstacles/ArcWallScript.h"

#include "engine/audio/AudioSource.h"
#include "engine/content/Registered.h"
#include "engine/physics/PolygonCollider.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Node.h"
#include "framework/scene/SceneUtilities.h"

#include <array>
#include <cmath>

namespace fortsack {
namespace {

/// A point of the wall's cross-section: its distance from the centre and its height.
struct Profile {
    float radius;
    float z;
};

Vec3 At(Profile p, float angle) {
    return {p.radius * std::cos(angle), p.radius * std::sin(angle), p.z};
}

} // namespace

ArcWallShape ArcWallScript::Build(float radius, float arcAngle) {
    if (arcAngle < 0)
        arcAngle = SmallestAngle;
    const float outer = radius;
    const float inner = radius - Thickness;
    // With an outer radius of 2 the inner one is 1.7, and the chamfer of 0.03 puts the top edges
    // at 1.97 and 1.73.
    const float chamfer = (outer - inner) * ChamferShare;
    const float outerTop = outer - chamfer;
    const float innerTop = inner + chamfer;
    // The added 1 keeps n at 1 or more, which the divisions by n below need: 45 degrees gives 7.07
    // + 1, cut to 8, and the 0.05 sliver gives 1.
    const int n = static_cast<int>(arcAngle * SegmentsPerRadian * Pi / 180 + 1);
    const float arc = arcAngle * Pi / 180;

    ArcWallShape shape;
    shape.segments = n;
    // Two caps of 8 points and five strips of 2(n + 1) make 10n + 26 positions; 36 cap indices and
    // 6 per strip segment make 30n + 36. For n = 8 that is 106 and 276.
    shape.positions.reserve(10 * n + 26);
    shape.indices.reserve(30 * n + 36);

    // The two end caps share one cross-section: a band from the foot to the shoulder under a trapezoid.
    const std::array<Profile, 8> section = {{{outer, FootZ},
                                             {inner, FootZ},
                                             {inner, ShoulderZ},
                                             {outer, ShoulderZ},
                                             {outerTop, ShoulderZ},
                                             {innerTop, ShoulderZ},
                                             {outerTop, TopZ},
                                             {innerTop, TopZ}}};
    for (const Profile& p : section)
        shape.positions.push_back(At(p, 0));
    for (const Profile& p : section)
        shape.positions.push_back(At(p, arc));
    shape.indices.insert(shape.indices.end(), {0, 1, 2, 0, 2, 3, 3, 4, 6, 4, 5, 7, 4, 7, 6, 5, 2, 7});
    // The far cap faces the other way.
    shape.indices.insert(shape.indices.end(),
                         {8, 10, 9, 8, 11, 10, 11, 14, 12, 12, 15, 13, 12, 14, 15, 13, 15, 10});

    // Outer face, outer chamfer, top, inner chamfer, inner face; the foot stays open.
    const std::array<std::array<Profile, 2>, 5> strips = {{{{{outer, FootZ}, {outer, ShoulderZ}}},
                                                           {{{outer, ShoulderZ}, {outerTop, TopZ}}},
                                                           {{{outerTop, TopZ}, {innerTop, TopZ}}},
                                                           {{{innerTop, TopZ}, {inner, ShoulderZ}}},
                                                           {{{inner, ShoulderZ}, {inner, FootZ}}}}};
    // The order of the two points in a pair decides which way the strip faces; swapping them would
    // turn it over. Strips share no positions, not even along a common edge, so each can have its
    // own normals.
    for (const auto& [a, b] : strips) {
        for (int l = 0; l <= n; ++l) {
            const auto j = static_cast<std::uint32_t>(shape.positions.size());
            const float angle = arc * static_cast<float>(l) / static_cast<float>(n);
            shape.positions.push_back(At(a, angle));
            shape.positions.push_back(At(b, angle));
            if (l < n)
                shape.indices.insert(shape.indices.end(), {j, j + 1, j + 2, j + 1, j + 3, j + 2});
        }
    }

    // The outer arc out, then the inner arc back.
    shape.outline.resize(2 * n + 2);
    for (int l = 0; l <= n; ++l) {
        const float angle = arc * static_cast<float>(l) / static_cast<float>(n);
        shape.outline[l] = {outer * std::cos(angle), outer * std::sin(angle)};
        // Inner points fill the list from its end: with n = 8, step 0 writes slots 0 and 17 and
        // step 8 writes slots 8 and 9, so the slots in order run round the wall's edge.
        shape.outline[2 * n + 1 - l] = {inner * std::cos(angle), inner * std::sin(angle)};
    }
    return shape;
}

void ArcWallScript::Describe(Fields& fields) {
    fields("radius", _radius);
    fields("arcAngle", _arcAngle);
    fields("sound", _sound);
}

void ArcWallScript::CollisionEnter(const Collision& collision) {
    if (IsUnitImpact(collision))
        _thud.Play(_sound.Get(), WallThudCooldown);
}

void ArcWallScript::Wake() {
    // Must precede UpdateMesh, which gives the mesh to the renderer found here.
    _meshRenderer = GetNode().Find<MeshRenderer>();
    UpdateMesh();
}

void ArcWallScript::UpdateMesh() {
    if (_arcAngle < 0)
        _arcAngle = SmallestAngle;
    ArcWallShape shape = Build(_radius, _arcAngle);
    // Later builds refill the same mesh, so a holder of GetMesh's pointer keeps the current shape.
    if (!mesh)
        mesh = std::make_shared<Mesh>();
    if (MeshRenderer* renderer = _meshRenderer.Get())
        renderer->mesh = mesh;
    mesh->positions = std::move(shape.positions);
    mesh->indices = std::move(shape.indices);
    mesh->colors.clear();
    mesh->normals.assign(mesh->positions.size(), Vec3(0, 0, -1));
    mesh->RecalculateBounds();
    mesh->RecalculateNormals();
    mesh->MarkChanged();
    if (PolygonCollider* collider = GetNode().Find<PolygonCollider>())
        collider->SetPaths({std::move(shape.outline)});
}

void EdgeScript::Describe(Fields& fields) {
    fields("sound", _sound);
}

void EdgeScript::CollisionEnter(const Collision& collision) {
    if (IsUnitImpact(collision))
        _thud.Play(_sound.Get(), WallThudCooldown);
}

// Without a world or its bush node, the piece stays under its own parent.
void EdgeScript::Start() {
    if (WorldObject* world = WorldObject::instance.Get(); world && world->bushParentNode)
        GetNode().SetParent(world->bushParentNode.Get());
}

template class Registered<ArcWallScript>;
template class Registered<EdgeScript>;

} // namespace fortsack
