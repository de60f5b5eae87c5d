#include "app/AppFixture.h"
#include "app/Game.h"
#include "engine/Frames.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/Node.h"
#include "engine/ui/LabelVeil.h"
#include "engine/ui/Ui.h"

namespace fortsack {
namespace {

using testing::RunFrames;

/// Where the ray through a point of the view meets the track's ground.
Vec3 GroundAt(const Camera& camera, Vec2 viewport) {
    const std::optional<Vec3> hit = Plane{{0, 0, -1}, 0}.Intersect(camera.ViewportPointToRay(viewport));
    EXPECT_TRUE(hit) << viewport.x << ", " << viewport.y;
    return hit.value_or(Vec3(0));
}

class RunFramingTest : public testing::AppTest {
protected:
    void StartOn(Vec2 view) {
        View::SetSize(view);
        StartGame();
        for (int frame = 0; frame < 60 && !IsGameReady(); ++frame)
            RunFrames(1);
        ASSERT_TRUE(IsGameReady());
        RunFrames(60);
        // Laid out as a drawn frame would be, for the veil to find the controls where they show.
        Ui::LayOut();
        RunFrames(1);
    }
};

// The run's camera climbs the track but never moves sideways, so from where it stands the whole width of the
// track must show at every height of the view above the banner at its foot, on a 9:16 phone and on a taller
// 9:21 one alike: a crowd sent along a wall stays on the screen.
class RunFramingOnShapes : public RunFramingTest, public ::testing::WithParamInterface<Vec2> {};

INSTANTIATE_TEST_SUITE_P(Phones, RunFramingOnShapes, ::testing::Values(Vec2(540, 960), Vec2(540, 1260)));

TEST_P(RunFramingOnShapes, TheWholeTrackShowsAcrossTheViewAboveTheBanner) {
    StartOn(GetParam());
    const Camera* camera = Camera::Main();
    ASSERT_TRUE(camera);
    ASSERT_NE(camera->GetNode().Path().find("CameraRig"), std::string::npos) << camera->GetNode().Path();
    // Out to the walls, where the sand ends; the banner takes the bottom 89 pixels.
    constexpr float SandEdge = 3;
    for (const float up : {0.1f, 0.3f, 0.6f}) {
        SCOPED_TRACE(::testing::Message() << "at " << up << " of the view's height");
        EXPECT_LE(GroundAt(*camera, {0, up}).x, -SandEdge);
        EXPECT_GE(GroundAt(*camera, {1, up}).x, SandEdge);
    }
}

// Gate numbers keep off the gem counter, which stands in the left corner below the HUD's top bar.
TEST_F(RunFramingTest, TheGemCounterIsACornerThatTheWorldsLabelsKeepOff) {
    StartOn({540, 960});
    const std::vector<Rect>& patches = LabelVeil::Current().patches;
    ASSERT_EQ(patches.size(), 1u);
    EXPECT_LT(patches[0].min.x, 0.1f) << "at the left";
    EXPECT_GT(patches[0].min.y, 0.7f) << "near the top";
}

} // namespace
} // namespace fortsack
