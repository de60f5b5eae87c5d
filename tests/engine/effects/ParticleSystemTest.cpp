/*
 * Spawns particle systems from JSON templates, lets whole frames or direct Simulate calls advance
 * them, and checks the particles by their count and by the instances they hand over for drawing. A
 * frame is a sixtieth of a second, so frame counts stand for times: 15 frames are 0.25 s. Up is
 * towards negative z. The last tests also go through Graphics, to see how particles become draws,
 * and through a mesh used as the place of birth.
 */
#include "engine/effects/ParticleSystem.h"

#include "engine/Frames.h"
#include "engine/content/Content.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/math/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Node.h"

#include <gtest/gtest.h>

namespace fortsack {
namespace {

using testing::RunFrames;

// Registers a template under a path made from the name, loads it and returns the ParticleSystem of
// a fresh clone. The fields go into the JSON unescaped, so they must be a complete object. Each
// caller passes a name of its own, as the name decides the path.
ParticleSystem& Spawn(const std::string& name, const std::string& fields) {
    Content::AddFile("Templates/" + name + ".json",
                     R"({"name": ")" + name + R"(", "ParticleSystem": )" + fields + "}");
    return Content::LoadTemplate("Templates/" + name).Clone().Get<ParticleSystem>();
}

// Reads the particles as they stand at the time of the call, so a change to the node made after
// the last frame shows up here.
std::vector<ParticleInstance> Instances(const ParticleSystem& system) {
    std::vector<ParticleInstance> instances;
    system.AppendInstances(instances);
    return instances;
}

TEST(ParticleSystem, ABurstLivesItsLifetimeAndThenTheSystemIsDone) {
    ParticleSystem& system = Spawn("Burst", R"({"looping": false, "duration": 1, "rate": 0, "seed": 7,
        "bursts": [{"count": 30}, {"time": 0.5, "count": 5}], "lifetime": [0.4, 0.8], "startSpeed": [1, 2]})");
    RunFrames(1);
    EXPECT_EQ(system.ParticleCount(), 30);
    RunFrames(30);
    // Some of the first burst have died by now, and the second burst has come.
    EXPECT_LT(system.ParticleCount(), 35);
    // At about 0.52 s the five particles of the second burst are too young to die, as the shortest
    // lifetime is 0.4 s. More than 5 therefore means that part of the first burst still lives, and
    // fewer than 35 that part of it has gone.
    EXPECT_GT(system.ParticleCount(), 5);
    // This reaches about 1.5 s. The last possible death is at 0.5 + 0.8 = 1.3 s and the duration
    // ends at 1 s, so both playing and living must be over.
    RunFrames(60);
    EXPECT_EQ(system.ParticleCount(), 0);
    EXPECT_FALSE(system.IsPlaying());
    EXPECT_FALSE(system.IsAlive());
}

TEST(ParticleSystem, TheRateEmitsEvenlyUpToTheLimit) {
    // A lifetime of 10 s outlasts the test, so the count equals what was emitted: 30 per second
    // for one second gives 30, give or take one at the frame's edge.
    ParticleSystem& steady = Spawn("Steady", R"({"rate": 30, "lifetime": 10})");
    ParticleSystem& capped = Spawn("Capped", R"({"rate": 30, "lifetime": 10, "maxParticles": 12})");
    RunFrames(60);
    EXPECT_NEAR(steady.ParticleCount(), 30, 1);
    EXPECT_EQ(capped.ParticleCount(), 12);
    // A plain Stop ends the emission but leaves the living particles, so the system stays alive.
    // Stop(true) drops them at once, without another frame.
    steady.Stop();
    RunFrames(30);
    EXPECT_NEAR(steady.ParticleCount(), 30, 1);
    EXPECT_TRUE(steady.IsAlive());
    steady.Stop(true);
    EXPECT_FALSE(steady.IsAlive());
}

TEST(ParticleSystem, LoopingBurstsComeOncePerCycle) {
    ParticleSystem& system = Spawn("Pulse", R"({"duration": 0.5, "rate": 0, "lifetime": 100,
        "bursts": [{"time": 0, "count": 2}, {"time": 0.25, "count": 1}]})");
    RunFrames(61); // cycles starting at 0, 0.5 and 1
    // The bursts of 2 come at 0, 0.5 and 1 s, those of 1 at 0.25 and 0.75 s, which makes 8. The
    // 61st frame carries the time past 1 s, and the long lifetime keeps any particle from dying
    // before the count.
    EXPECT_EQ(system.ParticleCount(), 2 * 3 + 1 * 2);
}

TEST(ParticleSystem, TheSameSeedGivesTheSameParticlesAndLeavesTheGameAlone) {
    const std::string fields = R"({"rate": 0, "bursts": [{"count": 20}], "shape": "Sphere", "radius": 1,
        "startSize": [0.5, 1], "startColor": ["#FF0000", "#0000FF"], "seed": 99})";
    Random::Seed(5);
    ParticleSystem& a = Spawn("SeedA", fields);
    ParticleSystem& b = Spawn("SeedB", fields);
    RunFrames(10);
    // The gameplay generator hasn't moved: it gives what a fresh seed 5 gives.
    const float gameplay = Random::Value();
    // The value above must be drawn before this reseeding. Had the systems taken even one number
    // from the shared generator, it would differ from the first value after seed 5.
    Random::Seed(5);
    EXPECT_EQ(gameplay, Random::Value());

    const auto first = Instances(a), second = Instances(b);
    // These stop the test on a wrong count, because the loop below indexes both lists by the size
    // of the first.
    ASSERT_EQ(first.size(), 20u);
    ASSERT_EQ(second.size(), 20u);
    for (std::size_t i = 0; i < first.size(); ++i) {
        EXPECT_EQ(first[i].position, second[i].position);
        EXPECT_EQ(first[i].size, second[i].size);
        EXPECT_EQ(first[i].color, second[i].color);
        EXPECT_GE(first[i].size, 0.5f);
        EXPECT_LE(first[i].size, 1);
    }
}

TEST(ParticleSystem, ConesFlyUpAndGravityPullsDown) {
    ParticleSystem& system = Spawn("Fountain", R"({"rate": 0, "bursts": [{"count": 50}], "angle": 10,
        "startSpeed": 4, "gravity": 8, "lifetime": 5})");
    // With speed 4 and gravity 8, a particle going straight up is at -4 * 0.25 + 4 * 0.25 * 0.25 =
    // -0.75 here. It is back at its start after 1 s, and at 1.25 s it is at -5 + 6.25 = 1.25,
    // below it. The cone's tilt of up to 10 degrees changes this only slightly.
    RunFrames(15); // a quarter of a second: still rising
    for (const ParticleInstance& particle : Instances(system))
        EXPECT_LT(particle.position.z, 0);
    RunFrames(60); // well past the top of the arc: falling below the start
    for (const ParticleInstance& particle : Instances(system))
        EXPECT_GT(particle.position.z, 0);
}

TEST(ParticleSystem, WorldParticlesStayBehindWhenTheNodeMoves) {
    ParticleSystem& world = Spawn("World", R"({"rate": 0, "bursts": [{"count": 5}], "startSpeed": 0,
        "space": "World"})");
    ParticleSystem& local = Spawn("Local", R"({"rate": 0, "bursts": [{"count": 5}], "startSpeed": 0})");
    RunFrames(1);
    // No frame runs between the move and the reading. The local particles follow all the same,
    // since their instances use the node's present place, while the world particles keep the place
    // of their birth.
    world.GetNode().SetPosition(Vec3(10, 0, 0));
    local.GetNode().SetPosition(Vec3(10, 0, 0));
    for (const ParticleInstance& particle : Instances(world))
        EXPECT_EQ(particle.position, Vec3(0));
    for (const ParticleInstance& particle : Instances(local))
        EXPECT_EQ(particle.position, Vec3(10, 0, 0));
}

TEST(ParticleSystem, SizeAndColourFollowTheParticlesLife) {
    ParticleSystem& system =
        Spawn("Fade", R"({"rate": 0, "bursts": [{"count": 1}], "lifetime": 1, "startSize": 2,
        "startColor": "#FFFFFF", "sizeOverLife": [1, 0], "colorOverLife": ["#FFFFFF", "#FF000000"]})");
    RunFrames(1); // born at the end of the frame, at age 0
    // Half of the one-second life: the size is 2 * 0.5 = 1, and the colour is midway between
    // opaque white and fully transparent red, so green and alpha are both 0.5.
    system.Simulate(0.5f);
    const auto instances = Instances(system);
    ASSERT_EQ(instances.size(), 1u);
    EXPECT_NEAR(instances[0].size, 1, 1e-4f);
    EXPECT_NEAR(instances[0].color.g, 0.5f, 1e-4f);
    EXPECT_NEAR(instances[0].color.a, 0.5f, 1e-4f);
}

TEST(ParticleSystem, ShowingTheNodeAgainStartsAfresh) {
    ParticleSystem& system = Spawn("Retrigger", R"({"looping": false, "duration": 1, "rate": 0, "lifetime": 3,
        "bursts": [{"count": 8}]})");
    // At about 1.17 s the duration of 1 s is over but the lifetime of 3 s is not: the system no
    // longer plays, yet its particles remain.
    RunFrames(70);
    EXPECT_EQ(system.ParticleCount(), 8);
    EXPECT_FALSE(system.IsPlaying());
    system.GetNode().SetActive(false);
    EXPECT_EQ(system.ParticleCount(), 0);
    system.GetNode().SetActive(true);
    EXPECT_TRUE(system.IsPlaying());
    // Showing the node sets the system playing at once, but the burst itself needs a frame to
    // come.
    RunFrames(1);
    EXPECT_EQ(system.ParticleCount(), 8);
    int live = 0;
    // Counts only this system, so others that may be live don't matter. One means that hiding and
    // showing neither lost it nor listed it twice.
    ParticleSystem::ForEachLive([&](const ParticleSystem& found) { live += &found == &system; });
    EXPECT_EQ(live, 1);
}

TEST(ParticleSystem, BrokenSettingsAreRefused) {
    // Each entry breaks one thing: a zero duration, a range whose ends are swapped, a negative
    // rate, a burst at too late a time, an unknown shape, and three values where a range has two.
    const char* broken[] = {R"({"duration": 0})",   R"({"lifetime": [2, 1]})",
                            R"({"rate": -1})",      R"({"bursts": [{"time": 9, "count": 1}]})",
                            R"({"shape": "Cube"})", R"({"startSize": [1, 2, 3]})"};
    for (int i = 0; i < static_cast<int>(std::size(broken)); ++i) {
        const std::string name = "BrokenParticles" + std::to_string(i);
        Content::AddFile("Templates/" + name + ".json",
                         R"({"name": "x", "ParticleSystem": )" + std::string(broken[i]) + "}");
        // A single bad setting makes the whole template unavailable, and the lookup reports that
        // as null.
        EXPECT_EQ(Content::FindTemplate("Templates/" + name), nullptr) << broken[i];
    }
}

TEST(ParticleSystem, ParticlesJoinTheDrawListFacingTheCamera) {
    // Given neither mesh nor material, this system is drawn as unlit transparent squares. Pebbles
    // has both and doesn't face the camera, so it goes to the opaque list with its own mesh.
    Spawn("Sparks", R"({"rate": 0, "bursts": [{"count": 5}], "startSpeed": 0,
        "startSize": 0.5, "startColor": "#FFD23F"})");
    ParticleSystem& pebbles = Spawn("Pebbles", R"({"rate": 0, "bursts": [{"count": 3}], "startSpeed": 0,
        "faceCamera": false})");
    pebbles.mesh = std::make_shared<Mesh>();
    pebbles.mesh->positions = {{-0.5f, 0, 0}, {0.5f, 0, 0}, {0, 0.5f, 0}};
    pebbles.mesh->indices = {0, 2, 1};
    pebbles.mesh->MarkChanged();
    pebbles.material = std::make_shared<Material>();
    pebbles.GetNode().SetPosition(Vec3(1, 2, 0));
    RunFrames(1);

    DrawList list;
    Graphics::BuildDrawList(list); // no camera yet: nothing to draw
    EXPECT_TRUE(list.instances.empty());

    View::SetSize({540, 960});
    Node& eye = Node::Create("camera");
    eye.SetLocalPosition({0, 0, -10});
    // The tilt on two axes matters: squares merely aligned with the world's axes would fail the
    // checks on direction below.
    eye.SetLocalRotation(Euler(5, 0, 30)); // looking down, a little askew
    eye.Add<Camera>();
    Graphics::BuildDrawList(list);
    // Each system makes one draw however many particles it has; the particles are its instances.
    ASSERT_EQ(list.transparent.size(), 1u);
    ASSERT_EQ(list.opaque.size(), 1u);
    EXPECT_EQ(list.transparent[0].instanceCount, 5u);
    EXPECT_TRUE(list.transparent[0].material->unlit);
    EXPECT_EQ(list.opaque[0].mesh, pebbles.mesh.get());
    EXPECT_EQ(list.opaque[0].instanceCount, 3u);

    // Both lists share one instance array, and firstInstance tells where a draw's own run begins.
    const MeshInstance& spark = list.instances[list.transparent[0].firstInstance];
    EXPECT_EQ(spark.color, Color::Hex(0xFFD23F));
    // The square lies across the camera's view, half a unit wide.
    const Vec3 across = spark.matrix * Vec4(1, 0, 0, 0);
    // The camera looks along its own +z, so a square facing it has both its sides at right angles
    // to this direction.
    const Vec3 view = eye.Rotation() * Vec3(0, 0, 1);
    EXPECT_NEAR(Length(across), 0.5f, 1e-5f);
    EXPECT_NEAR(glm::dot(across, view), 0, 1e-5f);
    EXPECT_NEAR(glm::dot(Vec3(spark.matrix * Vec4(0, 1, 0, 0)), view), 0, 1e-5f);
    // The fourth column of the matrix holds the translation: with no start speed, a pebble stays
    // at its node.
    EXPECT_EQ(Vec3(list.instances[list.opaque[0].firstInstance].matrix[3]), Vec3(1, 2, 0));
}

TEST(ParticleSystem, AMeshShapeStartsParticlesOnItsSurface) {
    ParticleSystem& system =
        Spawn("Shell", R"({"rate": 0, "shape": "Mesh", "startSpeed": 1, "playOnAwake": false,
        "lifetime": 10})");
    // With playOnAwake off and a rate of 0, particles come from the Emit calls alone, 3 + 40 = 43.
    system.Emit(3); // without a mesh, they start at the node
    system.shapeMesh = std::make_shared<Mesh>();
    // A unit square at z = -2, whose faces point down (+z), and a sliver of no area that is never chosen.
    system.shapeMesh->positions = {{0, 0, -2}, {1, 0, -2}, {1, 1, -2}, {0, 1, -2}, {5, 5, 5}};
    system.shapeMesh->indices = {0, 1, 2, 0, 2, 3, 4, 4, 4};
    system.shapeMesh->MarkChanged();
    system.Emit(40);
    // Scaling after the emission still affects the instances, so the positions are halved below
    // before they are compared with the square.
    system.GetNode().SetLocalScale(2);
    const auto instances = Instances(system);
    ASSERT_EQ(instances.size(), 43u);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(instances[i].position, Vec3(0));
    for (std::size_t i = 3; i < instances.size(); ++i) {
        const Vec3 p = instances[i].position / 2.f; // back in the node's space
        EXPECT_FLOAT_EQ(p.z, -2);
        EXPECT_GE(p.x, 0);
        EXPECT_LE(p.x, 1);
        EXPECT_GE(p.y, 0);
        EXPECT_LE(p.y, 1);
    }
    system.Simulate(0.5f);
    // At speed 1, half a second takes z from -2 to -1.5 in the node's space, which the scale of 2
    // turns into -3.
    EXPECT_NEAR(Instances(system)[3].position.z, (-2 + 0.5f) * 2, 1e-4f); // along the faces' normal
}

} // namespace
} // namespace fortsack
