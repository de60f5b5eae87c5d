/*
 * Measures what bare Box2D needs for one step of a packed crowd, as the unit that the game's own
 * times are divided by. PackedSlots lays out the grid, and OneFloor builds a new world from it,
 * warms it up and takes the median of its timed steps. FloorStepSeconds repeats that and keeps the
 * quickest result. Nothing is shared between runs.
 */
#include "Floor.h"

#include "Measures.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace fortsack::bench {

namespace {

/// A hair between neighbours, so that no two discs start overlapping.
constexpr float SlotGap = 0.002f;
constexpr int FloorRuns = 3;

} // namespace

// For a channel from -2.4 to 2.4 and a radius of 0.25, the spacing is 0.502, nine discs fit across
// and the first stands at -2.008. A channel narrower than a disc still gets one column, in its
// middle.
std::vector<Vec2> PackedSlots(int count, const Channel& channel, float radius) {
    const float spacing = 2 * radius + SlotGap;
    const int across =
        std::max(1, static_cast<int>((channel.right - channel.left - 2 * radius) / spacing) + 1);
    // Centred across the channel.
    const float first = (channel.left + channel.right) / 2 - static_cast<float>(across - 1) * spacing / 2;
    std::vector<Vec2> slots;
    slots.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        const int row = i / across, column = i % across;
        slots.emplace_back(first + static_cast<float>(column) * spacing,
                           channel.top - radius - SlotGap - static_cast<float>(row) * spacing);
    }
    return slots;
}

namespace {

double OneFloor(int count, const Channel& channel, const BodyRecipe& recipe, int warmSteps, int timedSteps) {
    // No gravity: the recipe's force is all that drives the discs.
    b2World world(b2Vec2(0, 0));
    b2BodyDef wallsDef;
    b2Body* walls = world.CreateBody(&wallsDef);
    const b2Vec2 corners[] = {{channel.left, channel.bottom},
                              {channel.right, channel.bottom},
                              {channel.right, channel.top},
                              {channel.left, channel.top}};
    b2ChainShape outline;
    outline.CreateLoop(corners, 4);
    b2FixtureDef wall;
    wall.shape = &outline;
    wall.friction = recipe.friction;
    walls->CreateFixture(&wall);

    b2CircleShape disc;
    disc.m_radius = recipe.radius;
    b2FixtureDef fixture;
    fixture.shape = &disc;
    fixture.friction = recipe.friction;
    // Box2D derives a body's mass from density times area, so the recipe's mass is divided by the
    // disc's area. The radius must be above zero.
    fixture.density = recipe.mass / (std::numbers::pi_v<float> * recipe.radius * recipe.radius);
    std::vector<b2Body*> bodies;
    for (const Vec2& slot : PackedSlots(count, channel, recipe.radius)) {
        b2BodyDef def;
        def.type = b2_dynamicBody;
        def.position = {slot.x, slot.y};
        def.fixedRotation = true;
        def.linearDamping = recipe.drag;
        b2Body* body = world.CreateBody(&def);
        body->CreateFixture(&fixture);
        bodies.push_back(body);
    }
    const auto step = [&] {
        // Box2D clears forces after a step, so they are applied anew before each one. Passing true
        // wakes the body: sleeping discs would drop out of the solver and make the floor too low.
        for (b2Body* body : bodies)
            body->ApplyForceToCenter({0, recipe.force}, true);
        world.Step(recipe.step, recipe.velocityIterations, recipe.positionIterations);
    };
    // Untimed steps let contacts form, so that the timed ones see a pressed crowd instead of the
    // loose starting grid.
    for (int i = 0; i < warmSteps; ++i)
        step();
    std::vector<double> times;
    for (int i = 0; i < timedSteps; ++i) {
        const Stopwatch watch;
        step();
        times.push_back(watch.Seconds());
    }
    return Median(times);
}

} // namespace

double FloorStepSeconds(int count, const Channel& channel, const BodyRecipe& recipe, int warmSteps,
                        int timedSteps) {
    // The machine may be busy with other work: the quickest of a few runs is the floor.
    double quickest = OneFloor(count, channel, recipe, warmSteps, timedSteps);
    // Counts from 1 because the first run is done above. With 60 warm and 150 timed steps, the
    // three runs make 630 steps.
    for (int run = 1; run < FloorRuns; ++run)
        quickest = std::min(quickest, OneFloor(count, channel, recipe, warmSteps, timedSteps));
    return quickest;
}

} // namespace fortsack::bench
