/*
 * Tests the daily reminder from SetUp to the virtual device's list of notifications. Each SetUp by
 * a new manager acts as one opening of the game and replaces the reminder left by the one before.
 * The time comes from the device's clock, the text from the player's level.
 */
#include "app/KvPlayerData.h"
#include "engine/content/Fields.h"
#include "engine/scene/Node.h"
#include "framework/LogCapture.h"
#include "services/DataDirectory.h"
#include "services/notifications/KvNotificationManager.h"
#include "services/notifications/MobileNotificationManager.h"

#include <gmock/gmock.h>

namespace fortsack {
namespace {

class NotificationTest : public testing::DataDirectoryTest {
protected:
    // Content would normally supply the injected service, so its slot is filled by hand here,
    // before the caller runs SetUp. Every call makes another manager, all sharing the fixture's
    // service.
    KvNotificationManager& MakeManager() {
        KvNotificationManager& manager = Node::Create("Notifications").Add<KvNotificationManager>();
        Object* injected[] = {&service};
        Fields::Of(manager).injections.front().assign(injected);
        return manager;
    }

    MobileNotificationManager service;
};

TEST_F(NotificationTest, EachOpeningLeavesOneReminderTwentyHoursAhead) {
    device->SetUtcNow(1'700'000'000);
    MakeManager().SetUp();
    // An hour later. The one reminder left must be timed from this opening: 1,700,003,600 + 72,000
    // = 1,700,075,600.
    device->SetUtcNow(1'700'003'600);
    MakeManager().SetUp();
    ASSERT_EQ(device->Notifications().size(), 1u);
    const Notification& reminder = device->Notifications().front();
    EXPECT_EQ(reminder.id, "daily");
    EXPECT_EQ(reminder.channel, "daily");
    EXPECT_EQ(reminder.title, "沙堡大作战！");
    EXPECT_DOUBLE_EQ(reminder.time, 1'700'003'600 + 20 * 3600);
}

TEST_F(NotificationTest, RaidsAreMentionedFromTheCitysLevelOn) {
    // The two sides of the limit: index 14 still gets the general text, 15 the one about raids.
    for (const auto& [level, text] :
         {std::pair{14, "你的士兵在沙丘等你，快来挖一条路！"}, {15, "你今天突袭过了吗？出发吧！"}}) {
        KvPlayerData::levelIndex(level);
        MakeManager().SetUp();
        ASSERT_EQ(device->Notifications().size(), 1u);
        EXPECT_EQ(device->Notifications().front().text, text) << level;
    }
}

TEST_F(NotificationTest, OpeningTheGameFromAReminderIsLogged) {
    // Has to be in place before SetUp, which is where the launch is looked at and logged.
    device->SetLaunchNotification({"daily", "daily", "沙堡大作战！", "", 0});
    testing::LogCapture log;
    MakeManager().SetUp();
    EXPECT_THAT(log.lines,
                ::testing::Contains(::testing::HasSubstr(
                    "AndroidNotification id: daily Channel: daily Notification Title: 沙堡大作战！")));
}

} // namespace
} // namespace fortsack
