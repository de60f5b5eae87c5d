#pragma once

#include "engine/core/EnumNames.h"
#include "engine/math/Color.h"
#include "engine/math/Random.h"
#include "engine/scene/Component.h"

#include <functional>
#include <memory>
#include <vector>

namespace fortsack {

class Fields;
class Material;
class Mesh;
class Reader;

/// A number drawn evenly from `min` to `max`. In content one number, or `[min, max]`.
struct FloatRange {
    float min = 1;
    float max = 1;

    float Draw(RandomGenerator& random) const { return random.Range(min, max); }
};

/// A colour mixed at random between two. In content one colour, or `[first, second]`.
struct ColorRange {
    Color first;
    Color second;

    Color Draw(RandomGenerator& random) const { return Mix(first, second, random.Value()); }
};

template <class T>
struct Codec;

template <>
struct Codec<FloatRange> {
    static void Read(const Reader& reader, FloatRange& range);
};

template <>
struct Codec<ColorRange> {
    static void Read(const Reader& reader, ColorRange& range);
};

/// Where new particles start and which way they fly. The cone opens along the node's up, -z; the circle lies
/// in its x-y plane and sends particles outwards; a mesh shape starts them on its surface, flying along the
/// faces' normals.
BOOST_DEFINE_ENUM_CLASS(ParticleShape, Point, Sphere, Circle, Cone, Mesh)

/// Whether live particles move with the node or stay where they were emitted in the world.
BOOST_DEFINE_ENUM_CLASS(ParticleSpace, Local, World)

/// A number of particles emitted at a time of each cycle.
struct ParticleBurst {
    /// Seconds into the cycle.
    float time = 0;
    int count = 10;

    void Describe(Fields& fields);
};

/// One particle as drawn: in world units, with the colour and size it has at its age.
struct ParticleInstance {
    Vec3 position;
    float size = 1;
    Color color;
};

/// Emits and moves small particles: bursts and a steady rate over cycles of `duration` seconds. It draws
/// from its own random generator, so an effect never changes a game. Its particles die when the node goes
/// inactive; with `playOnAwake` it starts afresh each time the node becomes active again. Each particle is
/// drawn as an instance of `mesh`, or of a square that faces the camera, batched with the scene's meshes.
class ParticleSystem : public Component {
public:
    void Describe(Fields& fields) override;
    void Check() const override;
    void WhenEnabled() override;
    void WhenDisabled() override;
    void Update() override;

    /// Starts emitting from the start of a cycle. Does nothing while it is already playing.
    void Play();
    /// Ends the emission; the live particles play out their lives unless `clear` removes them.
    void Stop(bool clear = false);
    void Clear();
    /// Emits particles at once, playing or not, as far as `maxParticles` allows.
    void Emit(int count);
    /// Moves the system on by some seconds, as frames would.
    void Simulate(float seconds);

    bool IsPlaying() const { return _playing; }
    /// Playing or with live particles, on this node or, with `children`, below it.
    bool IsAlive(bool children = true) const;
    int ParticleCount() const { return static_cast<int>(_particles.size()); }
    /// Gives every new particle this colour.
    void SetStartColor(Color color) { startColor = {color, color}; }

    /// Adds the live particles as they are to be drawn.
    void AppendInstances(std::vector<ParticleInstance>& instances) const;
    /// Calls back for each system that is live, in the order they went live.
    static void ForEachLive(const std::function<void(const ParticleSystem&)>& visit);

    /// Seconds of one cycle of emission.
    float duration = 5;
    bool looping = true;
    bool playOnAwake = true;
    int maxParticles = 1000;
    /// Particles a second while playing.
    float rate = 10;
    std::vector<ParticleBurst> bursts;
    /// Seconds.
    FloatRange lifetime = {5, 5};
    /// Units a second.
    FloatRange startSpeed = {5, 5};
    /// Units across.
    FloatRange startSize = {1, 1};
    ColorRange startColor;
    /// Units a second squared, pulling down, towards +z.
    float gravity = 0;
    /// Factors spread evenly over a particle's life; none for a constant size.
    std::vector<float> sizeOverLife;
    /// Colours that multiply the start colour, spread evenly over a particle's life.
    std::vector<Color> colorOverLife;
    ParticleShape shape = ParticleShape::Cone;
    /// The surface of the `Mesh` shape, in the node's space; without one, particles start at the node.
    std::shared_ptr<Mesh> shapeMesh;
    /// Units.
    float radius = 0;
    /// The half-angle of the cone, in degrees.
    float angle = 25;
    ParticleSpace space = ParticleSpace::Local;
    /// The generator's seed; 0 picks one from the order in which systems are made.
    std::uint32_t seed = 0;
    bool unscaledTime = false;
    /// What each particle looks like, one unit across before its size; null for a flat square.
    std::shared_ptr<Mesh> mesh;
    /// Null for an unlit, blended white that shows the particles' own colours.
    std::shared_ptr<Material> material;
    /// Turns each particle to the camera, as a flat square needs; a mesh may keep its own turn instead.
    bool faceCamera = true;

private:
    struct Particle {
        Vec3 position;
        Vec3 velocity;
        float age = 0;
        float lifetime = 1;
        float size = 1;
        Color color;
    };

    void Spawn();
    void EmitBursts(float from, float to);
    /// A point on `shapeMesh`, chosen evenly by area, and the normal there.
    bool PointOnMesh(Vec3& position, Vec3& direction);

    std::vector<Particle> _particles;
    /// The running total of the triangles' areas of `shapeMesh`, as of `_areasRevision`.
    std::vector<float> _areas;
    const Mesh* _areasMesh = nullptr;
    unsigned _areasRevision = 0;
    RandomGenerator _random;
    bool _seeded = false;
    bool _playing = false;
    /// Seconds since `Play`.
    float _time = 0;
    /// Fractions of a particle owed by the rate.
    float _owed = 0;
};

} // namespace fortsack
