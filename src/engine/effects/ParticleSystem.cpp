/*
 * Simulates particle emitters and hands their particles to the renderer. Enabling a system puts it
 * on a shared list of live systems and, the first time, hooks one drawing function into the
 * frame's collection. From then on `Update` drives `Simulate`, which ages and moves the particles
 * first and then emits new ones through `EmitBursts` and `Emit`, both ending in `Spawn`. Drawing
 * runs separately: it walks the live list, has each system turn its particles into world-space
 * instances and submits them one by one. Disabling takes the system off the list and drops its
 * particles.
 */
#include "engine/effects/ParticleSystem.h"

#include "engine/content/Registered.h"
#include "engine/core/Immortal.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Node.h"

#include <stdexcept>

namespace fortsack {

// An explicit instantiation emits the template's members here, even if nothing else in the program
// uses them.
template class Registered<ParticleSystem>;

namespace {

// The live systems, in the order they went live.
std::vector<Ref<ParticleSystem>>& LiveSystems() {
    // Entries are weak, so a destroyed system reads as null here and doesn't dangle; walkers must
    // test each entry.
    static Immortal<std::vector<Ref<ParticleSystem>>> live;
    return *live;
}

// Seeds for systems that name none: the same on every run, different for each system.
std::uint32_t NextSeed() {
    static std::uint32_t count = 0;
    // The multiplier is odd, so the product, which wraps at 32 bits, differs for each count until
    // the count itself wraps.
    return 0x9E3779B9u * ++count;
}

// A square one unit across in the x-y plane, facing -z: towards a camera whose turn it shares.
const Mesh& Square() {
    static const auto square = [] {
        auto mesh = std::make_shared<Mesh>();
        mesh->positions = {{-0.5f, -0.5f, 0}, {0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}, {-0.5f, 0.5f, 0}};
        // This winding makes each cross product point to -z; swapping two indices of a triangle
        // would turn its face away from the camera.
        mesh->indices = {0, 2, 1, 0, 3, 2};
        mesh->RecalculateNormals();
        mesh->MarkChanged();
        return mesh;
    }();
    return *square;
}

const Material& Glow() {
    static const auto glow = [] {
        auto material = std::make_shared<Material>();
        material->unlit = true;
        material->transparent = true;
        material->castsShadow = false;
        material->receivesShadow = false;
        return material;
    }();
    return *glow;
}

// Offers every live particle to the frame's draw list, which culls and batches them with the meshes.
void DrawParticles(DrawList&) {
    const Camera* camera = Camera::Main();
    if (!camera)
        return;
    const Quat facing = camera->GetNode().Rotation();
    // Kept between frames and only cleared for each system, so that its storage is reused.
    static std::vector<ParticleInstance> instances;
    ParticleSystem::ForEachLive([&](const ParticleSystem& system) {
        // Every unit carries a few systems that wait for a hit or a power: most have nothing to show.
        if (system.ParticleCount() == 0)
            return;
        instances.clear();
        system.AppendInstances(instances);
        const Mesh& mesh = system.mesh ? *system.mesh : Square();
        const Material& material = system.material ? *system.material : Glow();
        // Without `faceCamera` the turn is this constant for every particle: the node's own
        // rotation doesn't reach the mesh.
        const Quat turn = system.faceCamera ? facing : Quat(1, 0, 0, 0);
        for (const ParticleInstance& particle : instances)
            Graphics::Submit(mesh, material, Compose(particle.position, turn, Vec3(particle.size)),
                             particle.color);
    });
}

// Called on every enabling, but adds the handler once; a second handler would submit every
// particle twice.
void JoinDrawing() {
    static bool joined = false;
    if (!joined) {
        joined = true;
        Graphics::collecting.Add(DrawParticles);
    }
}

// A value from a list spread evenly over 0 to 1.
template <class T>
T AlongLife(const std::vector<T>& values, float share, T none) {
    if (values.empty())
        return none;
    if (values.size() == 1)
        return values.front();
    // n values leave n - 1 gaps. With {0, 1, 0} and a share of 0.75, `along` is 1.5, the index is
    // 1 and the result lies halfway between 1 and 0: 0.5.
    const float along = Clamp01(share) * static_cast<float>(values.size() - 1);
    // At a share of 1 the index would be the last value, which has no successor; held one lower,
    // the mix runs its full length to that last value. The early returns above keep `size() - 2`
    // from wrapping.
    const std::size_t index = std::min(static_cast<std::size_t>(along), values.size() - 2);
    return Mix(values[index], values[index + 1], along - static_cast<float>(index));
}

} // namespace

void Codec<FloatRange>::Read(const Reader& reader, FloatRange& range) {
    if (reader.IsList()) {
        if (reader.Size() != 2)
            reader.Fail("a range is one number or [min, max]");
        range = {static_cast<float>(reader.Element(0).Number()),
                 static_cast<float>(reader.Element(1).Number())};
    } else {
        // Equal ends make every draw give the same number.
        range.min = range.max = static_cast<float>(reader.Number());
    }
}

void Codec<ColorRange>::Read(const Reader& reader, ColorRange& range) {
    if (reader.IsList()) {
        if (reader.Size() != 2)
            reader.Fail("a colour range is one colour or [first, second]");
        range = {ReadValue<Color>(reader.Element(0)), ReadValue<Color>(reader.Element(1))};
    } else {
        range.first = range.second = ReadValue<Color>(reader);
    }
}

void ParticleBurst::Describe(Fields& fields) {
    fields("time", time);
    fields.Required("count", count);
}

void ParticleSystem::Describe(Fields& fields) {
    fields("duration", duration);
    fields("looping", looping);
    fields("playOnAwake", playOnAwake);
    fields("maxParticles", maxParticles);
    fields("rate", rate);
    fields("bursts", bursts);
    fields("lifetime", lifetime);
    fields("startSpeed", startSpeed);
    fields("startSize", startSize);
    fields("startColor", startColor);
    fields("gravity", gravity);
    fields("sizeOverLife", sizeOverLife);
    fields("colorOverLife", colorOverLife);
    fields("shape", shape);
    fields("shapeMesh", shapeMesh);
    fields("radius", radius);
    fields("angle", angle);
    fields("space", space);
    fields("seed", seed);
    fields("unscaledTime", unscaledTime);
    fields("mesh", mesh);
    fields("material", material);
    fields("faceCamera", faceCamera);
}

void ParticleSystem::Check() const {
    // Written as a negation so that NaN fails too. `EmitBursts` divides by the duration, and
    // `AppendInstances` divides by each particle's lifetime, so neither may be 0.
    if (!(duration > 0))
        throw std::invalid_argument("duration must be more than 0");
    if (rate < 0 || maxParticles < 0 || radius < 0)
        throw std::invalid_argument("rate, maxParticles and radius can't be negative");
    if (!(lifetime.min > 0) || lifetime.max < lifetime.min)
        throw std::invalid_argument("lifetime must be more than 0, its minimum first");
    if (startSpeed.max < startSpeed.min || startSize.max < startSize.min)
        throw std::invalid_argument("a range must give its minimum first");
    for (const ParticleBurst& burst : bursts)
        if (burst.time < 0 || burst.time > duration || burst.count < 0)
            throw std::invalid_argument("a burst lies outside the cycle or has a negative count");
}

void ParticleSystem::WhenEnabled() {
    JoinDrawing();
    LiveSystems().emplace_back(*this);
    if (playOnAwake) {
        // `Play` does nothing while this is set, so a system started before it was enabled would
        // otherwise keep its place in the cycle.
        _playing = false;
        Play();
    }
}

void ParticleSystem::WhenDisabled() {
    // Also sweeps out entries whose systems have been destroyed.
    std::erase_if(LiveSystems(),
                  [this](const Ref<ParticleSystem>& entry) { return !entry || entry.Get() == this; });
    Stop(true);
}

void ParticleSystem::Update() {
    Simulate(unscaledTime ? Time::UnscaledDelta() : Time::Delta());
}

// Restarts the cycle and forgets the fraction owed from the last run, but keeps particles that are
// still alive and the generator's place in its sequence.
void ParticleSystem::Play() {
    if (_playing)
        return;
    _playing = true;
    _time = 0;
    _owed = 0;
}

void ParticleSystem::Stop(bool clear) {
    _playing = false;
    if (clear)
        Clear();
}

void ParticleSystem::Clear() {
    _particles.clear();
}

// Particles beyond `maxParticles` are dropped, not put off: the caller has already counted them as
// emitted.
void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count && static_cast<int>(_particles.size()) < maxParticles; ++i)
        Spawn();
}

void ParticleSystem::Simulate(float seconds) {
    if (seconds <= 0)
        return;

    // The living age and move; the dead go, the last taking each one's place.
    for (std::size_t i = 0; i < _particles.size();) {
        Particle& particle = _particles[i];
        particle.age += seconds;
        if (particle.age >= particle.lifetime) {
            // `i` stays put, because the particle moved here from the end hasn't been aged in this
            // step yet. If the dead one is itself the last, it is copied onto itself and removed.
            particle = _particles.back();
            _particles.pop_back();
            continue;
        }
        // Velocity changes before position, so a step moves with its new speed. In `Local` space
        // this z is the node's own axis, since positions go to the world only when drawn.
        particle.velocity.z += gravity * seconds;
        particle.position += particle.velocity * seconds;
        ++i;
    }

    if (!_playing)
        return;
    const float from = _time;
    _time += seconds;
    // A system that doesn't loop emits only up to its duration, however far the step overshoots.
    const float to = looping ? _time : std::min(_time, duration);
    EmitBursts(from, to);
    // At a rate of 10 and steps of 0.25 seconds, the first step owes 2.5, emits 2 and keeps 0.5;
    // the next reaches 3 and emits 3. Without the remainder, low rates would never emit at short
    // steps.
    _owed += rate * (to - from);
    const int due = static_cast<int>(_owed);
    _owed -= static_cast<float>(due);
    Emit(due);
    if (!looping && _time >= duration)
        _playing = false;
}

void ParticleSystem::EmitBursts(float from, float to) {
    if (bursts.empty() || to <= from)
        return;
    // Bursts fire in [from, to) of each cycle that the step covers; the end of the last cycle of a system
    // that doesn't loop counts too.
    constexpr int MaxCycles = 100;
    // With a duration of 5, a step from 9.9 to 10.1 covers cycles 1 and 2; a burst at time 0 is
    // then tried at 5 and 10, and only 10 lies in the step. `MaxCycles` bounds the work of one
    // very long step.
    const int first = looping ? static_cast<int>(std::floor(from / duration)) : 0;
    const int last = looping ? std::min(static_cast<int>(std::floor(to / duration)), first + MaxCycles) : 0;
    for (int cycle = first; cycle <= last; ++cycle)
        for (const ParticleBurst& burst : bursts) {
            const float at = static_cast<float>(cycle) * duration + burst.time;
            // With a duration of 5, a last step from 4.9 is clipped to 5, and a burst at 5 fails
            // `at < to`; this lets it fire. The exact comparison works because `to` was set to
            // `duration` itself.
            const bool end = !looping && at == duration && to == duration;
            if ((at >= from && at < to) || (end && at >= from))
                Emit(burst.count);
        }
}

void ParticleSystem::Spawn() {
    // Seeding waits for the first particle and happens once, so changing `seed` later has no
    // effect. For a given seed, the order and number of draws below decide the whole effect:
    // adding or moving one changes every later particle.
    if (!_seeded) {
        _random = RandomGenerator(seed ? seed : NextSeed());
        _seeded = true;
    }
    RandomGenerator& random = _random;

    Vec3 position(0);
    Vec3 direction(0, 0, -1);
    switch (shape) {
    case ParticleShape::Point: {
        // An even z with an even turn gives directions spread evenly over the sphere. The `max`
        // below keeps rounding from giving a negative root.
        const float z = random.Range(-1.f, 1.f);
        const float turn = random.Range(0.f, 2 * Pi);
        const float ring = std::sqrt(std::max(0.f, 1 - z * z));
        direction = Vec3(ring * std::cos(turn), ring * std::sin(turn), z);
        break;
    }
    case ParticleShape::Sphere: {
        const float z = random.Range(-1.f, 1.f);
        const float turn = random.Range(0.f, 2 * Pi);
        // Volume grows with the cube of the distance, so the cube root keeps the density even: a
        // draw of 0.125 lands at half the radius, which encloses an eighth of the volume.
        const float depth = std::cbrt(random.Value());
        const float ring = std::sqrt(std::max(0.f, 1 - z * z));
        direction = Vec3(ring * std::cos(turn), ring * std::sin(turn), z);
        position = direction * (radius * depth);
        break;
    }
    case ParticleShape::Circle: {
        const float turn = random.Range(0.f, 2 * Pi);
        // Area grows with the square of the distance, so a draw of 0.25 lands at half the radius;
        // without the root, particles would crowd the centre.
        const float distance = std::sqrt(random.Value());
        direction = Vec3(std::cos(turn), std::sin(turn), 0);
        position = direction * (radius * distance);
        break;
    }
    case ParticleShape::Cone: {
        // Even over the cap of the sphere that the cone cuts out, from a disc of `radius` at its base.
        const float lean = std::acos(random.Range(std::cos(Radians(angle)), 1.f));
        const float turn = random.Range(0.f, 2 * Pi);
        const float distance = std::sqrt(random.Value());
        direction = Vec3(std::sin(lean) * std::cos(turn), std::sin(lean) * std::sin(turn), -std::cos(lean));
        // Shares `turn` with the direction, so a particle that starts off centre leans outwards,
        // away from the axis.
        position = Vec3(std::cos(turn), std::sin(turn), 0) * (radius * distance);
        break;
    }
    case ParticleShape::Mesh:
        // On failure the position is still the node's origin, and the particle flies along -z.
        if (!PointOnMesh(position, direction))
            direction = Vec3(0, 0, -1);
        break;
    }

    Particle particle;
    particle.lifetime = lifetime.Draw(random);
    const float speed = startSpeed.Draw(random);
    particle.size = startSize.Draw(random);
    particle.color = startColor.Draw(random);
    particle.position = position;
    particle.velocity = direction * speed;
    if (space == ParticleSpace::World) {
        const Node& node = GetNode();
        particle.position = node.ToWorld(position);
        // Velocity takes only the node's rotation, so its scale doesn't change the speed. From
        // here on the particle no longer follows the node.
        particle.velocity = node.Rotation() * particle.velocity;
    }
    _particles.push_back(particle);
}

// Draws from `_random` directly, so `Spawn` must have seeded it first. Returns false, leaving both
// outputs alone, when there is no mesh, no whole triangle or no area.
bool ParticleSystem::PointOnMesh(Vec3& position, Vec3& direction) {
    if (!shapeMesh || shapeMesh->indices.size() < 3)
        return false;
    const Mesh& mesh = *shapeMesh;
    // The running totals are rebuilt only for another mesh or revision, so an edit that leaves
    // `revision` unchanged isn't noticed.
    if (_areasMesh != &mesh || _areasRevision != mesh.revision || _areas.empty()) {
        _areasMesh = &mesh;
        _areasRevision = mesh.revision;
        _areas.clear();
        float total = 0;
        for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
            const Vec3 a = mesh.positions.at(mesh.indices[i]);
            const Vec3 b = mesh.positions.at(mesh.indices[i + 1]);
            const Vec3 c = mesh.positions.at(mesh.indices[i + 2]);
            total += Length(glm::cross(b - a, c - a)) / 2;
            _areas.push_back(total);
        }
    }
    if (_areas.back() <= 0)
        return false;

    const float pick = _random.Range(0.f, _areas.back());
    // Finds the first running total that reaches the pick. Areas 1 and 3 give totals 1 and 4; a
    // pick of 2.5 chooses the second triangle, which so gets three quarters of the particles.
    const std::size_t triangle = std::min<std::size_t>(
        static_cast<std::size_t>(std::lower_bound(_areas.begin(), _areas.end(), pick) - _areas.begin()),
        _areas.size() - 1);
    const Vec3 a = mesh.positions[mesh.indices[triangle * 3]];
    const Vec3 b = mesh.positions[mesh.indices[triangle * 3 + 1]];
    const Vec3 c = mesh.positions[mesh.indices[triangle * 3 + 2]];
    // Folding the unit square onto the triangle keeps the points even over it.
    float u = _random.Value();
    float v = _random.Value();
    if (u + v > 1) {
        // For example, (0.75, 0.5) lies beyond the diagonal and becomes (0.25, 0.5).
        u = 1 - u;
        v = 1 - v;
    }
    position = a + (b - a) * u + (c - a) * v;
    // The winding of the triangle decides which side this points to.
    direction = Normalized(glm::cross(b - a, c - a));
    return true;
}

bool ParticleSystem::IsAlive(bool children) const {
    if (_playing || !_particles.empty())
        return true;
    if (children)
        for (const ParticleSystem* system : GetNode().AllInChildren<ParticleSystem>())
            if (system != this && system->IsAlive(false))
                return true;
    return false;
}

void ParticleSystem::AppendInstances(std::vector<ParticleInstance>& instances) const {
    const Node& node = GetNode();
    const bool local = space == ParticleSpace::Local;
    // A size is one number, so x stands for the whole scale. World particles ignore the node's
    // scale.
    const float scale = local ? node.WorldScale().x : 1;
    for (const Particle& particle : _particles) {
        // Stays below 1, as `Simulate` removes a particle once its age reaches its lifetime.
        const float share = particle.age / particle.lifetime;
        instances.push_back({local ? node.ToWorld(particle.position) : particle.position,
                             particle.size * scale * AlongLife(sizeOverLife, share, 1.f),
                             particle.color * AlongLife(colorOverLife, share, Color())});
    }
}

// `visit` must not enable or disable a system: that would change the list while it is being
// walked.
void ParticleSystem::ForEachLive(const std::function<void(const ParticleSystem&)>& visit) {
    for (const Ref<ParticleSystem>& entry : LiveSystems())
        if (const ParticleSystem* system = entry.Get())
            visit(*system);
}

} // namespace fortsack
