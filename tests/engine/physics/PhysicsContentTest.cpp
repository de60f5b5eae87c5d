/*
 * Feeds JSON settings and templates to `Content` as in-memory files and checks what physics makes
 * of them: the layer matrix, the messages for broken settings, and live bodies and shapes. The
 * fixture supplies the layer names that the other files refer to.
 */
#include "engine/content/Content.h"
#include "engine/physics/ConstantForce.h"
#include "engine/physics/EdgeCollider.h"
#include "engine/physics/PhysicsFixtures.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace fortsack {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using namespace testing;

class PhysicsContent : public ::testing::Test {
protected:
    PhysicsContent() {
        Content::AddFile(
            "Settings/Layers.json",
            R"({"type": "LayerNames", "numbers": {"Default": 0, "Guy": 10, "Grass": 12, "Gem": 15}})");
    }
};

TEST_F(PhysicsContent, TheWorldStartsWithTheAuthoredMatrix) {
    Content::AddFile("Settings/Physics.json", R"({"type": "PhysicsSettings",
        "ignore": [{"layer": "Guy", "with": ["Gem", "Guy"]}], "velocityIterations": 6})");
    // The file lists Gem under Guy, yet the question is asked as Gem with Guy: one entry must
    // close the pair in both orders. Gem with itself stays open because only Guy lists itself.
    EXPECT_FALSE(Physics::LayersCollide(15, 10));
    EXPECT_FALSE(Physics::LayersCollide(10, 10));
    EXPECT_TRUE(Physics::LayersCollide(10, 12));
    EXPECT_TRUE(Physics::LayersCollide(15, 15));
}

// The cases are a layer name missing from the fixture's list, a misspelt key and a value out of
// range.
TEST_F(PhysicsContent, BrokenSettingsNameTheirField) {
    const struct {
        const char* text;
        const char* message;
    } cases[] = {
        {R"({"type": "PhysicsSettings", "ignore": [{"layer": "Sky", "with": []}]})", "ignore[0].layer"},
        {R"({"type": "PhysicsSettings", "ignore": [{"layer": "Guy", "width": []}]})", "ignore[0].width"},
        {R"({"type": "PhysicsSettings", "positionIterations": 0})", "at least one iteration"},
    };
    int n = 0;
    for (const auto& c : cases)
        Content::AddFile("Settings/Broken" + std::to_string(++n) + ".json", c.text);
    const std::vector<std::string> problems = Content::CheckAll();
    // Stops before the loop indexes `problems`, which pairs the nth problem with the nth case. It
    // also demands one problem per broken file and none for the layer names.
    ASSERT_EQ(problems.size(), std::size(cases));
    for (std::size_t i = 0; i < problems.size(); ++i)
        EXPECT_THAT(problems[i], HasSubstr(cases[i].message));
}

TEST_F(PhysicsContent, ATemplateOfBodiesAndShapesComesAliveWhenCloned) {
    Content::AddFile("Units/Guy.json", R"({
        "layer": "Guy",
        "Rigidbody": {"mass": 2, "linearDrag": 1, "freezeRotation": true, "interpolate": true},
        "CircleCollider": {"radius": 0.25, "offset": [0, 0.1]},
        "ConstantForce": {"force": [0, 4]},
        "children": [{"name": "Aura", "CircleCollider": {"radius": 1, "trigger": true}}]
    })");
    Content::AddFile("Sand/Cell.json", R"({
        "layer": "Grass",
        "PolygonCollider": {"paths": [[[0, 0], [2, 0], [2, 2], [0, 2]], [[0.5, 0.5], [1.5, 0.5], [1.5, 1.5], [0.5, 1.5]]]},
        "EdgeCollider": {"points": [[0, -1], [2, -1]], "before": [-2, -1]}
    })");
    const Node& guy = Content::LoadTemplate("Units/Guy");
    EXPECT_EQ(guy.Get<Rigidbody>().Mass(), 2);
    EXPECT_FALSE(guy.Get<CircleCollider>().IsInWorld()) << "a template never wakes";

    Node& cell = Content::LoadTemplate("Sand/Cell").Clone();
    // This point lies in the rim, between the outer edge at x 0 and the hole's at 0.5.
    EXPECT_EQ(Physics::OverlapPoint({0.25f, 1}), &cell.Get<PolygonCollider>());
    EXPECT_EQ(Physics::OverlapPoint({1, 1}), nullptr); // The hole.
    // The polygon ends at y 0, so a circle of 0.1 around y -1 can touch only the edge collider.
    EXPECT_THAT(Names(Physics::OverlapCircleAll({1, -1}, 0.1f)), ElementsAre("Cell"));

    Node& unit = guy.Clone(nullptr, {5, 0, 0});
    Rigidbody& body = unit.Get<Rigidbody>();
    EXPECT_TRUE(body.Interpolates());
    // The child has no body of its own, so its collider belongs to the parent's.
    EXPECT_EQ(unit.FindChild("Aura")->Get<CircleCollider>().AttachedRigidbody(), &body);
    // With the offset the circle reaches y 0.35; without it, it would end at 0.25 and miss this
    // point.
    EXPECT_EQ(Physics::OverlapPoint({5, 0.3f}), &unit.Get<CircleCollider>());
    EXPECT_EQ(Physics::OverlapPoint({5, 0.3f}, {.layers = LayerMask::Of(12)}), nullptr);
    // The force of 4 on a mass of 2 gives the acceleration used below; the tolerances of 0.05
    // leave room for the error of fixed steps.
    RunFrames(60);
    // A second of 2 m/s² against a drag of 1: v = 2 (1 - 1/e) and y = 2 / e.
    EXPECT_NEAR(body.Velocity().y, 1.26f, 0.05f);
    EXPECT_NEAR(body.Position().y, 0.74f, 0.05f);
    EXPECT_EQ(body.Rotation(), 0);
    EXPECT_EQ(Faults::Count(), 0) << Faults::Last();
}

} // namespace
} // namespace fortsack
