/*
 * Loads a splash scene whose PreloadScript names the next scene and a fill bar, then checks that
 * the next scene is found, activated and made the active one while the splash goes away.
 */
#include "engine/Frames.h"
#include "engine/content/Content.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UiImage.h"

#include <gtest/gtest.h>

namespace fortsack {
namespace {

using testing::RunFrames;

TEST(PreloadScript, ReplacesTheLoadedScenesAndFillsItsBar) {
    Content::AddFile("Scenes/Next.json", R"({"name": "Next"})");
    Content::AddFile("Scenes/Splash.json", R"({"name": "Splash", "children": [{"name": "Loader", "Canvas": {},
        "PreloadScript": {"nextSceneToLoad": "Next", "loadingFill": "Bar"},
        "children": [{"name": "Bar", "UiRect": {}, "UiImage": {"imageType": "Filled", "fillAmount": 0}}]}]})");
    Scene& splash = Scenes::LoadNow("Splash");
    // The bar belongs to the splash scene, so it is read only before the frames in which that
    // scene goes away.
    const UiImage* bar = splash.Root().FindChild("Loader/Bar")->Find<UiImage>();
    // It waits for the publisher SDK, which finishes starting a frame or so later.
    for (int frame = 0; frame < 10 && !Scenes::Find("Next"); ++frame)
        RunFrames(1);
    ASSERT_TRUE(Scenes::Find("Next"));
    // Next can already be found while the bar is short of full: being listed isn't yet being
    // activated.
    EXPECT_LT(bar->FillAmount(), 1);
    RunFrames(4);
    EXPECT_TRUE(Scenes::Find("Next")->IsActivated());
    EXPECT_EQ(&Scenes::Active(), Scenes::Find("Next"));
    EXPECT_FALSE(Scenes::Find("Splash")) << "the splash scene made way";
}

} // namespace
} // namespace fortsack
