/*
 * Checks which UI graphics Ui::Raycast reports under a pixel, in what order, and what keeps a
 * graphic out of that list. The tests place images around the centre of a 1080 by 1920 view and
 * compare node names through NamesAt. State builds up within a test, so later expectations rest on
 * the switches and components set before them.
 */
#include "engine/ui/Canvas.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiFixture.h"
#include "engine/ui/UiImage.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace fortsack {
namespace {

using namespace testing;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

UiImage& MakeImage(Node& parent, const char* name, Vec2 size, Vec2 position = {}) {
    return MakeRect(parent, name, {0.5f, 0.5f}, size, position).GetNode().Add<UiImage>();
}

std::vector<std::string> NamesAt(Vec2 pixel) {
    std::vector<std::string> names;
    for (UiGraphic* graphic : Ui::Raycast(pixel))
        names.push_back(graphic->GetNode().name);
    return names;
}

TEST(Ui, RaycastListsWhatIsUnderAPointTopmostFirst) {
    InstallUiDevice();
    // The popup canvas is enabled first but sorts above the screen.
    Canvas& popup = MakeCanvas("Popup", 10);
    MakeImage(popup.GetNode(), "Dialog", {400, 400});
    Canvas& screen = MakeCanvas("Screen", 0);
    UiImage& panel = MakeImage(screen.GetNode(), "Panel", {800, 800});
    MakeImage(panel.GetNode(), "Icon", {100, 100});
    MakeImage(screen.GetNode(), "Badge", {100, 100}, {300, 300});
    const Vec2 centre(540, 960);

    EXPECT_THAT(NamesAt(centre), ElementsAre("Dialog", "Icon", "Panel"));
    // Badge spans 790 to 890 across and 1210 to 1310 up, so (840, 1260) hits it and Panel but
    // misses Dialog, which ends at x 740.
    EXPECT_THAT(NamesAt(centre + Vec2(300, 300)), ElementsAre("Badge", "Panel"));
    EXPECT_THAT(NamesAt({5, 5}), IsEmpty());
    EXPECT_TRUE(Ui::IsOverUi(centre));
    EXPECT_FALSE(Ui::IsOverUi({5, 5}));

    popup.SetTakesInput(false);
    EXPECT_THAT(NamesAt(centre), ElementsAre("Icon", "Panel"));
    popup.SetSortOrder(-1);
    popup.SetTakesInput(true);
    // At -1 the popup sorts below the screen's 0, so Dialog comes last.
    EXPECT_THAT(NamesAt(centre), ElementsAre("Icon", "Panel", "Dialog"));
}

TEST(Ui, RaycastSkipsWhatDoesntCatchTouches) {
    InstallUiDevice();
    Canvas& screen = MakeCanvas();
    UiImage& panel = MakeImage(screen.GetNode(), "Panel", {400, 400});
    UiImage& inner = MakeImage(panel.GetNode(), "Inner", {100, 100});
    // Reaches past the panel's right edge.
    MakeImage(panel.GetNode(), "Wide", {100, 100}, {250, 0});
    const Vec2 centre(540, 960);
    // At x 780 this is inside Wide, which spans 740 to 840, but outside the 400-wide Panel, which
    // ends at 740.
    const Vec2 pastPanel = centre + Vec2(240, 0);
    EXPECT_THAT(NamesAt(pastPanel), ElementsAre("Wide"));

    panel.GetNode().Add<RectMask>();
    EXPECT_THAT(NamesAt(pastPanel), IsEmpty());
    inner.SetRaycastTarget(false);
    EXPECT_THAT(NamesAt(centre), ElementsAre("Panel"));
    panel.GetNode().Add<CanvasGroup>().blocksRaycasts = false;
    EXPECT_THAT(NamesAt(centre), IsEmpty());
    screen.GetNode().SetActive(false);
    EXPECT_FALSE(Ui::IsOverUi(centre));
}

} // namespace
} // namespace fortsack
