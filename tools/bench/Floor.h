#pragma once

#include "engine/math/Math.h"

#include <vector>

namespace fortsack::bench {

/// An upright rectangle of the track, in world units.
struct Channel {
    float left = 0, right = 0, bottom = 0, top = 0;
};

/// What every soldier's body is, and how it is stepped.
struct BodyRecipe {
    float radius = 0;
    float mass = 1;
    float drag = 0;
    /// As the engine makes a surface without a material of its own.
    float friction = 0.4f;
    /// Pushes every body up the track, every step.
    float force = 0;
    float step = 0.02f;
    int velocityIterations = 8;
    int positionIterations = 3;
};

/// Places for that many bodies of the radius, a square grid from the channel's top down, packed side to
/// side; rows that don't fit go on below its foot.
std::vector<Vec2> PackedSlots(int count, const Channel& channel, float radius);

/// The floor that every time is measured against: bare Box2D stepping that many discs of the recipe, packed
/// into a walled box the size of the channel and pushed against its top. The median seconds of one step.
double FloorStepSeconds(int count, const Channel& channel, const BodyRecipe& recipe, int warmSteps,
                        int timedSteps);

} // namespace fortsack::bench
