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
// track, walls and all, must show at every height of the view above the banner at its foot: a crowd sent
// along a wall stays on the screen.
TEST_F(RunFramingTest, TheWholeTrackShowsAcrossTheViewAboveTheBanner) {
    StartOn({540, 960});
    const Camera* camera = Camera::Main();
    ASSERT_TRUE(camera);
    ASSERT_NE(camera->GetNode().Path().find("CameraRig"), std::string::npos) << camera->GetNode().Path();
    // Up to the walls' middle, so that a soldier against a wall shows whole with the wall beside him; the
    // banner takes the bottom 89 of 960 pixels.
    constexpr float WallMiddle = 3.25f;
    for (const float up : {0.1f, 0.3f, 0.6f}) {
        SCOPED_TRACE(::testing::Message() << "at " << up << " of the view's height");
        EXPECT_LE(GroundAt(*camera, {0, up}).x, -WallMiddle);
        EXPECT_GE(GroundAt(*camera, {1, up}).x, WallMiddle);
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
