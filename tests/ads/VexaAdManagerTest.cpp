#include "ads/VexaAdManager.h"

#include "engine/input/Input.h"
#include "engine/scene/Node.h"
#include "engine/ui/UiRect.h"
#include "framework/LogCapture.h"

#include <gmock/gmock.h>

namespace fortsack {
namespace {

using ::testing::HasSubstr;

// No SDK is installed in this process, so the bridge object can't be made and every call fails.
TEST(VexaAdManagerTest, AFailedCallIsLoggedOnceAndAnswersSafely) {
    View::SetSize({540, 960});
    testing::LogCapture log;
    EXPECT_FALSE(VexaAdManager::isRewardReady());
    EXPECT_FALSE(VexaAdManager::isDebug());
    EXPECT_EQ(VexaAdManager::getScreenWidth(), "540");
    VexaAdManager::loadReward();
    // The missing class once, when the bridge object is first asked for, and then each call once.
    ASSERT_EQ(log.lines.size(), 5u);
    EXPECT_THAT(log.lines[0], HasSubstr("ClassNotFound"));
    EXPECT_THAT(log.lines[1], HasSubstr("isRewardReady"));
    EXPECT_THAT(log.lines[4], HasSubstr("loadReward"));
}

TEST(VexaAdManagerTest, ABannerMovesTheBarToTheCallersPlaceOffHuaweiChannels) {
    Node& bar = Node::Create("bar");
    UiRect& rect = bar.Add<UiRect>();
    Util::bannerShow(&rect, 89, 0, 0);
    EXPECT_EQ(rect.Position(), Vec2(0, 89));
    Util::bannerClose(&rect, 0, 0);
    EXPECT_EQ(rect.Position(), Vec2(0, 0));
    Util::bannerShow(nullptr, 89, 0, 0);
}

} // namespace
} // namespace fortsack
