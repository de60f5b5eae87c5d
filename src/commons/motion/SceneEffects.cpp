/*
 * Drives two per-frame effects: a node's height from noise at its world position, and a renderer's
 * emission from a sine of the time. Each takes its starting state once, in Wake or Start, and
 * computes every frame's value afresh from it, so nothing builds up over frames.
 */
#include "commons/motion/SceneEffects.h"

#include "commons/math/KvMath.h"
#include "commons/shake/Shaker.h"
#include "engine/content/Registered.h"
#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Node.h"

namespace fortsack {

namespace {

/// Degrees of the glow's sine per second: a full pulse every 0.6 s.
constexpr float EmissionDegreesPerSecond = 600;

} // namespace

void PerlinNoiseOffset::Describe(Fields& fields) {
    fields("increment", _increment);
    fields("scale", _scale);
}

void PerlinNoiseOffset::Wake() {
    _startingZ = GetNode().LocalPosition().z;
}

void PerlinNoiseOffset::Update() {
    Node& node = GetNode();
    const Vec3 world = node.Position();
    // Perlin2D gives exactly 0.5 at whole-number coordinates, so without the increment props on a
    // unit grid would all get the same lift.
    const float noise = Perlin2D(world.x + _increment, world.y + _increment);
    Vec3 local = node.LocalPosition();
    // Up is -z.
    local.z = -(_startingZ + noise * _scale);
    node.SetLocalPosition(local);
}

void EmissionCycleScript::Describe(Fields& fields) {
    fields.Required("renderer", renderer);
    fields("color", color);
}

void EmissionCycleScript::Start() {
    _startTime = Time::Now();
    if (!renderer)
        return;
    // A copy, so that other renderers of the same material don't pulse with this one.
    const Material& shared = renderer->GetMaterial();
    // Only the fields listed here carry over; others keep the defaults of a new Material.
    material = std::make_shared<Material>();
    material->color = shared.color;
    material->emission = shared.emission;
    material->unlit = shared.unlit;
    material->transparent = shared.transparent;
    material->castsShadow = shared.castsShadow;
    material->receivesShadow = shared.receivesShadow;
    renderer->material = material;
}

void EmissionCycleScript::Update() {
    if (!material)
        return;
    // The sine is moved from -1..1 to 0..1: the glow starts at half, is full after 0.15 s and dark
    // at 0.45 s. Alpha is put back afterwards, so it doesn't pulse.
    const float s = KvMath::Sin(EmissionDegreesPerSecond * (Time::Now() - _startTime));
    Color glow = color * ((s + 1) / 2);
    glow.a = color.a;
    material->emission = glow;
}

template class Registered<PerlinNoiseOffset>;
template class Registered<EmissionCycleScript>;

} // namespace fortsack
