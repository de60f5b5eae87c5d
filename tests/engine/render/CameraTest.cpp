#include "engine/render/Camera.h"

#include "engine/input/Input.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Node.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <gtest/gtest.h>

namespace fortsack {
namespace {

constexpr float Tolerance = 1e-4f;

void ExpectNear(Vec3 actual, Vec3 expected) {
    EXPECT_NEAR(actual.x, expected.x, Tolerance);
    EXPECT_NEAR(actual.y, expected.y, Tolerance);
    EXPECT_NEAR(actual.z, expected.z, Tolerance);
}

/// The track's camera: above and behind, tilted to look up the track (+y).
Camera& TrackCamera(bool orthographic) {
    View::SetSize({540, 960});
    Node& node = Node::Create("camera");
    node.SetLocalPosition({0, -6, -12});
    node.SetLocalRotation(Euler(-35, 0, 0));
    Camera& camera = node.Add<Camera>();
    camera.orthographic = orthographic;
    return camera;
}

TEST(Camera, MapsBetweenTheWorldTheViewportAndRays) {
    for (const bool orthographic : {false, true}) {
        SCOPED_TRACE(orthographic ? "orthographic" : "perspective");
        const Camera& camera = TrackCamera(orthographic);
        const Vec3 eye = camera.GetNode().Position();
        const Vec3 forward = camera.GetNode().Rotation() * Vec3(0, 0, 1);

        const Vec3 ahead = camera.WorldToViewportPoint(eye + forward * 7.f);
        ExpectNear(ahead, {0.5f, 0.5f, 7});
        // Up the track shows higher in the view; to the right shows right.
        EXPECT_GT(camera.WorldToViewportPoint({0, 10, 0}).y, camera.WorldToViewportPoint({0, 0, 0}).y);
        EXPECT_GT(camera.WorldToViewportPoint({2, 0, 0}).x, 0.5f);

        // A ray through a point's pixel passes through the point.
        const Vec3 point(1.5f, 4, 0);
        const Vec3 pixel = camera.WorldToScreenPoint(point);
        const Ray ray = camera.ScreenPointToRay(Vec2(pixel));
        EXPECT_NEAR(Length(ray.direction), 1, Tolerance);
        const std::optional<Vec3> hit = Plane{{0, 0, -1}, 0}.Intersect(ray);
        ASSERT_TRUE(hit);
        ExpectNear(*hit, point);
    }
}

TEST(Camera, ANarrowerViewThanItsFitShapeKeepsTheFieldAcrossAndSeesMoreUpAndDown) {
    Camera& camera = TrackCamera(false);
    camera.fieldOfView = 50;
    camera.fitWidthBelowAspect = 9.f / 16;
    // How far across the view reaches, and how far up, at a point ahead.
    const auto reach = [&] {
        const Vec3 eye = camera.GetNode().Position();
        const Vec3 forward = camera.GetNode().Rotation() * Vec3(0, 0, 1);
        const Vec3 right = camera.GetNode().Rotation() * Vec3(1, 0, 0);
        const Vec3 up = camera.GetNode().Rotation() * Vec3(0, 1, 0);
        const Vec3 point = eye + forward * 10.f;
        return Vec2(0.5f - camera.WorldToViewportPoint(point - right).x,
                    0.5f - camera.WorldToViewportPoint(point - up).y);
    };
    const Vec2 wide = reach();
    EXPECT_FLOAT_EQ(camera.VerticalFieldOfView(), 50);
    View::SetSize({540, 1260});
    const Vec2 tall = reach();
    EXPECT_NEAR(tall.x, wide.x, Tolerance) << "as much of the world across";
    EXPECT_GT(camera.VerticalFieldOfView(), 50);
    EXPECT_LT(tall.y, wide.y) << "a metre up is a smaller share of a taller field";
    View::SetSize({720, 960});
    EXPECT_FLOAT_EQ(camera.VerticalFieldOfView(), 50) << "a wider view keeps its vertical field";
    camera.fitWidthBelowAspect = 0;
    View::SetSize({540, 1260});
    EXPECT_FLOAT_EQ(camera.VerticalFieldOfView(), 50) << "without a fit shape";
}

TEST(Camera, MapsWithinItsShareOfTheView) {
    Camera& camera = TrackCamera(false);
    camera.viewport = {0, 0.5f, 1, 0.25f};
    EXPECT_FLOAT_EQ(camera.Aspect(), 540.f / 240);
    const Vec3 eye = camera.GetNode().Position();
    const Vec3 forward = camera.GetNode().Rotation() * Vec3(0, 0, 1);
    ExpectNear(camera.WorldToViewportPoint(eye + forward * 7.f), {0.5f, 0.5f, 7});
    // The middle of the viewport lies in the middle of its band of the view.
    ExpectNear(camera.WorldToScreenPoint(eye + forward * 7.f), {270, 600, 7});

    const Vec3 point(1.5f, 4, 0);
    const Ray ray = camera.ScreenPointToRay(Vec2(camera.WorldToScreenPoint(point)));
    const std::optional<Vec3> hit = Plane{{0, 0, -1}, 0}.Intersect(ray);
    ASSERT_TRUE(hit);
    ExpectNear(*hit, point);

    for (const Vec4& wrong : {Vec4(0, 0, 0, 1), Vec4(0.5f, 0, 0.6f, 1), Vec4(-0.1f, 0, 0.5f, 0.5f)}) {
        camera.viewport = wrong;
        EXPECT_THROW(camera.Check(), std::invalid_argument) << wrong.x << " " << wrong.z;
    }
}

TEST(Camera, TheLowestDepthIsMainAndDeeperOnesDrawOverIt) {
    View::SetSize({540, 960});
    const auto make = [](const char* name, float depth) -> Camera& {
        Camera& camera = Node::Create(name).Add<Camera>();
        camera.depth = depth;
        return camera;
    };
    Camera& world = make("world", 0);
    Camera& top = make("top", 2);
    Camera& preview = make("preview", 1);
    Camera& twin = make("twin of the world", 0);

    EXPECT_EQ(Camera::Main(), &world);
    EXPECT_EQ(Camera::Overlays(), (std::vector<Camera*>{&preview, &top}))
        << "a tie with the main one isn't drawn";

    world.GetNode().SetActive(false);
    EXPECT_EQ(Camera::Main(), &twin);
    twin.GetNode().SetActive(false);
    EXPECT_EQ(Camera::Main(), &preview) << "the lowest live depth leads, even above 0";
    EXPECT_EQ(Camera::Overlays(), std::vector<Camera*>{&top});
    top.GetNode().SetActive(false);
    preview.GetNode().SetActive(false);
    EXPECT_EQ(Camera::Main(), nullptr);
    EXPECT_TRUE(Camera::Overlays().empty());
}

TEST(Camera, FrustumKeepsWhatTheCameraSees) {
    const Camera& camera = TrackCamera(false);
    const auto planes = camera.FrustumPlanes();
    const auto box = [](Vec3 center, float half) { return Bounds{center - half, center + half}; };
    struct Case {
        Vec3 center;
        bool seen;
    };
    const Case cases[] = {
        {{0, 4, 0}, true},     // on the track ahead
        {{0, -30, 0}, false},  // behind the camera
        {{40, 4, 0}, false},   // far off to the side
        {{0, 4, -60}, false},  // above the camera
        {{0, 2000, 0}, false}, // beyond the far plane
    };
    for (const Case& each : cases)
        EXPECT_EQ(Intersects(planes, box(each.center, 0.5f)), each.seen)
            << each.center.x << "," << each.center.y;
    // A huge box that holds the whole view is seen, though none of its corners is.
    EXPECT_TRUE(Intersects(planes, box({0, 0, 0}, 5000)));
}

TEST(Camera, FrustumFollowsTheCameraAndItsLens) {
    Camera& camera = TrackCamera(false);
    const auto seen = [&](Vec3 center) {
        return Intersects(camera.FrustumPlanes(), Bounds{center - 0.5f, center + 0.5f});
    };
    ASSERT_TRUE(seen({0, 4, 0}));
    // Asked again after the camera moved away, and after its parent did.
    camera.GetNode().SetLocalPosition(camera.GetNode().LocalPosition() + Vec3(200, 0, 0));
    EXPECT_FALSE(seen({0, 4, 0}));
    Node& rig = Node::Create("rig");
    camera.GetNode().SetParent(&rig);
    rig.SetLocalPosition({-200, 0, 0});
    EXPECT_TRUE(seen({0, 4, 0}));
    // A narrower lens loses what stood at the side.
    const Vec3 side{3, 4, 0};
    ASSERT_TRUE(seen(side));
    camera.fieldOfView = 10;
    EXPECT_FALSE(seen(side));
}

TEST(Camera, ShadowMatrixCoversTheViewUpToItsDistance) {
    const Mat4 view = glm::inverse(Compose({0, -6, -12}, Euler(-35, 0, 0), Vec3(1)));
    const Mat4 projection = glm::perspectiveLH_NO(Radians(60), 9.f / 16, 0.3f, 1000.f);
    const Vec3 sun = Normalized(Vec3(0.4f, 0.6f, 1));
    const Mat4 shadow = ShadowMatrix(view, projection, sun, 40, 2048);
    const auto inMap = [&](Vec3 world) {
        const Vec4 clip = shadow * Vec4(world, 1);
        return std::abs(clip.x) <= 1 && std::abs(clip.y) <= 1 && std::abs(clip.z) <= 1;
    };
    EXPECT_TRUE(inMap({0, 0, 0}));
    EXPECT_TRUE(inMap({0, 12, 0}));
    // A tall tower beside the track still casts into the map, from towards the sun.
    EXPECT_TRUE(inMap(Vec3(0, 12, 0) - sun * 20.f));
    EXPECT_FALSE(inMap({0, 300, 0})) << "the map stops at its distance";
    // The sun looks down its own direction: a point further along it lies deeper in the map.
    EXPECT_LT((shadow * Vec4(0, 5, 0, 1)).z, (shadow * Vec4(Vec3(0, 5, 0) + sun, 1)).z);
}

} // namespace
} // namespace fortsack
