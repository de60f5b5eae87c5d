#pragma once

#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "gameplay/crowd/obstacles/ThrottledSound.h"

#include <memory>
#include <vector>

namespace fortsack {

class AudioSource;
class Mesh;
class MeshRenderer;
class PolygonCollider;

/// The shape of an arc wall: its mesh arrays and its collider's outline.
struct ArcWallShape {
    std::vector<Vec3> positions;
    std::vector<std::uint32_t> indices;
    std::vector<Vec2> outline;
    /// Segments along the arc.
    int segments = 0;
};

/// A curved wall 0.3 thick that builds its own mesh and collider from a radius and an angle when it wakes,
/// so that a bend of any curvature needs no modelled piece. A unit running hard into it thuds.
class ArcWallScript : public Component {
public:
    static constexpr float Thickness = 0.3f;
    /// The top edges are chamfered by this share of the thickness.
    static constexpr float ChamferShare = 0.1f;
    /// The wall reaches this far below the ground, and stands this high (up is negative z).
    static constexpr float FootZ = 0.8f;
    static constexpr float ShoulderZ = -0.75f;
    static constexpr float TopZ = -0.8f;
    /// Segments per radian of arc.
    static constexpr float SegmentsPerRadian = 9;
    /// A negative angle is built as this sliver.
    static constexpr float SmallestAngle = 0.05f;

    void Describe(Fields& fields) override;
    void Wake() override;
    void CollisionEnter(const Collision& collision) override;

    /// Rebuilds the mesh and collider from the radius and angle.
    void UpdateMesh();
    /// The wall of that outer radius and angle (degrees, counter-clockwise from local +x).
    static ArcWallShape Build(float radius, float arcAngle);

    /// The wall's own mesh, made at the first build.
    const std::shared_ptr<Mesh>& GetMesh() const { return mesh; }

private:
    std::shared_ptr<Mesh> mesh;
    Ref<MeshRenderer> _meshRenderer;
    float _radius = 2;
    float _arcAngle = 45;
    Ref<AudioSource> _sound;
    ThrottledSound _thud;
};

/// A border piece of the track that moves itself under the world's bushes, to be cleared with them. A unit
/// running hard into it thuds.
class EdgeScript : public Component {
public:
    void Describe(Fields& fields) override;
    void Start() override;
    void CollisionEnter(const Collision& collision) override;

private:
    Ref<AudioSource> _sound;
    ThrottledSound _thud;
};

/// A crowd running into one wall is heard at most this often.
constexpr float WallThudCooldown = 0.5f;

} // namespace fortsack
