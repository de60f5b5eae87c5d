/*
 * Shakes a node from a single trauma value between 0 and 1, and supplies the gradient noise behind
 * it. Shake adds a preset's stress to the trauma; each Update turns the trauma into an offset and
 * a turn, then lets it recover. ShakeOnEnable only starts a shake on a Shaker, which does the
 * rest. The noise is a pure function over a fixed table, so equal inputs give equal results in
 * every run.
 */
#include "commons/shake/Shaker.h"

#include "engine/content/Registered.h"
#include "engine/core/Time.h"
#include "engine/math/Random.h"
#include "engine/scene/Scene.h"

#include <array>

namespace fortsack {

template class Registered<ShakerPreset>;
template class Registered<Shaker>;
template class Registered<ShakeOnEnable>;

void ShakerPreset::Describe(Fields& fields) {
    fields("stress", _stress);
    fields("maximumTranslationShake", _maximumTranslationShake);
    fields("maximumAngularShake", _maximumAngularShake);
    fields("frequency", _frequency);
    fields("traumaExponent", _traumaExponent);
    fields("recoverySpeed", _recoverySpeed);
    fields("endless", _endless);
}

void Shaker::Describe(Fields& fields) {
    fields("preset", _preset);
}

void Shaker::Wake() {
    // Two shakers read different stretches of the noise.
    _seed = Random::Value();
}

void Shaker::Shake(std::shared_ptr<const ShakerPreset> shakerPreset, bool resetTrauma) {
    // Null replaces the current preset too, and Shake and Update then do nothing.
    _preset = std::move(shakerPreset);
    Shake(resetTrauma);
}

void Shaker::Shake(bool resetTrauma) {
    if (!_preset)
        return;
    if (resetTrauma)
        _trauma = 0;
    // Shakes add up but stop at 1: two of stress 0.6 give 1, not 1.2.
    _trauma = Clamp01(_trauma + _preset->Stress());
}

void Shaker::Update() {
    if (!_preset)
        return;
    const ShakerPreset& preset = *_preset;
    // An exponent above 1 softens weak shakes: trauma 0.5 squared gives a quarter of the full
    // movement.
    const float shake = std::pow(_trauma, preset.TraumaExponent());
    const float along = Time::Now() * preset.Frequency();
    std::array<float, 6> noise;
    for (int k = 0; k < 6; ++k)
        noise[k] = 2 * Perlin2D(_seed + static_cast<float>(k), along) - 1;
    // The noise, now from -1 to 1, scales each axis, three channels for the offset and three for
    // the turn. The pose is set outright, so at zero shake the node rests at its parent's origin,
    // unturned.
    const Vec3 move = preset.MaximumTranslationShake(), turn = preset.MaximumAngularShake();
    GetNode().SetLocalPosition(shake * Vec3(move.x * noise[0], move.y * noise[1], move.z * noise[2]));
    GetNode().SetLocalRotation(Euler(shake * Vec3(turn.x * noise[3], turn.y * noise[4], turn.z * noise[5])));
    if (!preset.IsEndless())
        _trauma = Clamp01(_trauma - preset.RecoverySpeed() * Time::Delta());
}

void ShakeOnEnable::Describe(Fields& fields) {
    fields("preset", preset);
    fields("shaker", shaker);
}

void ShakeOnEnable::WhenEnabled() {
    if (!shaker)
        shaker = Scenes::FindComponent<Shaker>();
    if (Shaker* found = shaker)
        found->Shake(preset, true);
}

namespace {

// The lattice's gradients come from a fixed shuffle of 0 to 255, made once.
const std::array<std::uint8_t, 512>& Permutation() {
    static const std::array<std::uint8_t, 512> table = [] {
        std::array<std::uint8_t, 256> order;
        for (int i = 0; i < 256; ++i)
            order[i] = static_cast<std::uint8_t>(i);
        // The state must not be 0, which the shifts and xors below would never leave.
        std::uint32_t state = 2463534242u;
        for (int i = 255; i > 0; --i) {
            state ^= state << 13;
            state ^= state >> 17;
            state ^= state << 5;
            std::swap(order[i], order[state % static_cast<std::uint32_t>(i + 1)]);
        }
        // Doubled so that lookups need no wrap: a table value of 255 plus a cell of 255 plus 1 is
        // 511, the last index.
        std::array<std::uint8_t, 512> doubled;
        for (int i = 0; i < 512; ++i)
            doubled[i] = order[i & 255];
        return doubled;
    }();
    return table;
}

float Fade(float t) {
    // Runs from 0 to 1 with no slope at either end, so neighbouring cells join without a crease.
    return t * t * t * (t * (t * 6 - 15) + 10);
}

float Gradient(std::uint8_t hash, float x, float y) {
    // The low three bits pick one of eight directions, four diagonal and four along an axis; the
    // result is its dot product with the offset from the corner.
    switch (hash & 7) {
    case 0: return x + y;
    case 1: return x - y;
    case 2: return -x + y;
    case 3: return -x - y;
    case 4: return x;
    case 5: return -x;
    case 6: return y;
    default: return -y;
    }
}

} // namespace

float Perlin2D(float x, float y) {
    const auto& p = Permutation();
    const float fx = std::floor(x), fy = std::floor(y);
    // The mask repeats the pattern every 256 units, so a shake at frequency 25 repeats after 10.24
    // s. It also holds below zero: -0.25 falls in cell 255, at 0.75.
    const int ix = static_cast<int>(fx) & 255, iy = static_cast<int>(fy) & 255;
    const float dx = x - fx, dy = y - fy;
    const float u = Fade(dx), v = Fade(dy);
    const auto corner = [&](int cx, int cy) { return p[p[ix + cx] + iy + cy]; };
    const float bottom = Mix(Gradient(corner(0, 0), dx, dy), Gradient(corner(1, 0), dx - 1, dy), u);
    const float top = Mix(Gradient(corner(0, 1), dx, dy - 1), Gradient(corner(1, 1), dx - 1, dy - 1), u);
    // The gradients reach at most 1 in each direction, which keeps the sum within -1 to 1.
    return Clamp01(0.5f + 0.5f * Mix(bottom, top, v));
}

} // namespace fortsack
