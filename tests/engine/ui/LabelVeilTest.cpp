#include "engine/ui/LabelVeil.h"

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/Node.h"

#include <gtest/gtest.h>

namespace fortsack {
namespace {

/// A point of the track's ground that the camera shows at `fromTop` of the view's height, down from its top.
Vec3 GroundAt(const Camera& camera, float fromTop) {
    const std::optional<Vec3> hit =
        Plane{{0, 0, -1}, 0}.Intersect(camera.ViewportPointToRay({0.3f, 1 - fromTop}));
    EXPECT_TRUE(hit);
    return hit.value_or(Vec3(0));
}

TEST(LabelVeil, HidesLabelsUnderTheTopBandAndFadesThemBackBelowIt) {
    View::SetSize({540, 960});
    Node& node = Node::Create("camera");
    node.SetLocalPosition({0, -8, -9});
    node.SetLocalRotation(Euler(-50, 0, 0));
    const Camera& camera = node.Add<Camera>();
    const std::array<Plane, 6>& frustum = camera.FrustumPlanes();

    struct Case {
        float fromTop;
        float opacity;
        float expected;
    };
    const LabelVeil veil{.top = 0.1f, .fade = 0.1f};
    for (const Case& each : {Case{0.02f, 1, 0}, Case{0.1f, 1, 0}, Case{0.15f, 1, 0.5f}, Case{0.2f, 1, 1},
                             Case{0.7f, 1, 1}, Case{0.15f, 0.5f, 0.25f}, Case{0.7f, 0, 0}}) {
        SCOPED_TRACE(testing::Message() << "at " << each.fromTop << " under " << each.opacity);
        LabelVeil shaded = veil;
        shaded.opacity = each.opacity;
        EXPECT_NEAR(shaded.Opacity(GroundAt(camera, each.fromTop), &frustum), each.expected, 1e-3f);
    }
    // Without the view's planes only the shared opacity applies; with no band nothing is hidden.
    EXPECT_FLOAT_EQ(
        (LabelVeil{.top = 0.1f, .fade = 0.1f, .opacity = 0.4f}.Opacity(GroundAt(camera, 0.02f), nullptr)),
        0.4f);
    EXPECT_FLOAT_EQ(LabelVeil{}.Opacity(GroundAt(camera, 0.02f), &frustum), 1);
}

TEST(LabelVeil, HidesALabelWhoseBoxMeetsACornerAndFadesItNearby) {
    View::SetSize({540, 960});
    Node& node = Node::Create("camera");
    node.SetLocalPosition({0, -8, -9});
    node.SetLocalRotation(Euler(-50, 0, 0));
    const Camera& camera = node.Add<Camera>();
    const std::array<Plane, 6>& frustum = camera.FrustumPlanes();
    // A counter in the upper left corner, a fifth of the view wide and a tenth high.
    const LabelVeil veil{.patches = {Rect{{0, 0.8f}, {0.2f, 0.9f}}}, .patchFade = 0.05f};
    const auto at = [&](Vec2 viewport) {
        const std::optional<Vec3> hit = Plane{{0, 0, -1}, 0}.Intersect(camera.ViewportPointToRay(viewport));
        EXPECT_TRUE(hit);
        return hit.value_or(Vec3(0));
    };
    const Vec2 tiny(0.01f);
    EXPECT_FLOAT_EQ(veil.Opacity(at({0.1f, 0.85f}), &frustum, tiny), 0) << "under the counter";
    EXPECT_FLOAT_EQ(veil.Opacity(at({0.5f, 0.85f}), &frustum, tiny), 1) << "beside it, well clear";
    EXPECT_FLOAT_EQ(veil.Opacity(at({0.1f, 0.5f}), &frustum, tiny), 1) << "below it, well clear";
    const float near = veil.Opacity(at({0.1f, 0.77f}), &frustum, tiny);
    EXPECT_GT(near, 0) << "just below it";
    EXPECT_LT(near, 1);
    // A wide label centred clear of the counter still reaches it with its box.
    const Vec3 beside = at({0.32f, 0.85f});
    EXPECT_FLOAT_EQ(veil.Opacity(beside, &frustum, tiny), 1);
    EXPECT_FLOAT_EQ(veil.Opacity(beside, &frustum, {3, 0.5f}), 0);
}

} // namespace
} // namespace fortsack
