/*
 * Tries the home's small widgets one by one without booting the game: tab locks, tab badges, the
 * HUD counter, button feedback and the showcases. Node trees are written as JSON, instantiated
 * under the fixture's canvas and driven through their components. Where a widget depends on a
 * service, the test registers a SignalHub or a PlayerModel in the project container and then
 * injects the new node by hand. Time passes only through RunFrames, so a check made without it
 * proves an immediate effect.
 */
#include "app/AppFixture.h"
#include "app/CurrencyData.h"
#include "app/KvPlayerData.h"
#include "app/PlayerModel.h"
#include "app/feedback/FeedbackManager.h"
#include "app/home/HomeHudCounter.h"
#include "app/home/HomeScene.h"
#include "app/home/NavBarButton.h"
#include "app/home/NavBarButtonBadgeController.h"
#include "app/home/NavBarButtonLock.h"
#include "engine/Frames.h"
#include "engine/content/Content.h"
#include "engine/content/Template.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "framework/injection/Installer.h"
#include "framework/injection/ProjectContext.h"
#include "framework/signals/Signals.h"

namespace fortsack {
namespace {

using testing::RunFrames;

class HomeWidgetsTest : public testing::AppTest {
protected:
    // Builds a canvas holding one tab with a lock label and an inactive badge. The root also
    // serves as the parent of the trees that other tests add, which gives their UI a canvas above
    // it.
    void SetUp() override {
        AppTest::SetUp();
        Content::AddFile("Test/Tab.json", R"({"Canvas": {}, "children": [
            {"name": "Tab", "UiRect": {}, "UiImage": {}, "Button": {"id": "tab"},
             "NavBarButton": {"button": ".", "lockText": "Lock"},
             "children": [{"name": "Lock", "UiRect": {}, "Text": {}},
                          {"name": "Badge", "active": false, "UiRect": {}, "UiImage": {}}]}]})");
        root = &Template("Test/Tab").Instantiate();
        tab = &root->FindChild("Tab")->Get<NavBarButton>();
    }

    Node* root = nullptr;
    NavBarButton* tab = nullptr;
};

TEST_F(HomeWidgetsTest, ALockedTabShowsItsLevelAndCantBePressed) {
    int clicks = 0;
    tab->OnClick.Add([&] { ++clicks; });
    // The number is the level index at which the tab opens. The label shows it counted from 1, so
    // 30 gives LVL 31.
    tab->SetLocked(true, 30);
    EXPECT_EQ(tab->LockText()->GetText(), "LVL 31");
    EXPECT_FALSE(tab->GetButton()->IsInteractable());
    tab->SetLocked(false, 30);
    // The tab passes its inner button's click on to its own OnClick, which is where the count
    // comes from.
    tab->GetButton()->Click();
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(tab->GetButton()->IsInteractable());
}

TEST_F(HomeWidgetsTest, SurvivalStaysLockedUntilItsLevel) {
    // Index 29 is the last one that keeps survival locked and 30 the first that opens it, so the
    // test stands on both sides of the limit.
    KvPlayerData::levelIndex(29);
    Content::AddFile("Test/Survival.json", R"({"UiRect": {}, "UiImage": {}, "Button": {},
        "NavBarButton": {"button": ".", "lockText": "Lock"}, "NavBarButtonLockSurvival": {},
        "children": [{"name": "Lock", "UiRect": {}, "Text": {}}]})");
    // The lock has already looked at the level when Instantiate returns, so the index has to be
    // set before this.
    Node& survival = Template("Test/Survival").Instantiate(root);
    auto& button = survival.Get<NavBarButton>();
    EXPECT_TRUE(button.IsLocked);
    EXPECT_EQ(button.LockText()->GetText(), "LVL 31");
    KvPlayerData::levelIndex(30);
    EXPECT_TRUE(button.IsLocked) << "the lock looks again only when asked";
    // The new level takes effect only through this call; changing the stored index doesn't notify
    // the lock.
    survival.Get<NavBarButtonLockSurvival>().RefreshLock();
    EXPECT_FALSE(button.IsLocked);
    EXPECT_TRUE(button.GetButton()->IsInteractable());
}

TEST_F(HomeWidgetsTest, TheHeroesBadgeComesWithAPowerAndGoesWithAClick) {
    SignalHub hub;
    ProjectContext::Instance().GetDiContainer().RegisterInstance(hub);
    Content::AddFile("Test/HeroBadge.json", R"({"UiRect": {}, "UiImage": {}, "Button": {},
        "NavBarButton": {"button": "."}, "BadgeControllerHeroes": {"badge": "Badge", "button": "."},
        "children": [{"name": "Badge", "active": false, "UiRect": {}, "UiImage": {}}]})");
    Node& heroes = Template("Test/HeroBadge").Instantiate(root);
    // The controller gets its hub here, so this comes after the hub is registered and before the
    // frame that lets the node's components start.
    InjectionExtensions::Inject(heroes);
    RunFrames(1);
    auto& controller = heroes.Get<BadgeControllerHeroes>();
    EXPECT_FALSE(controller.IsBadgeShown());
    hub.Get<PowerUnlockedSignal>().Dispatch();
    EXPECT_TRUE(controller.IsBadgeShown());
    heroes.Get<Button>().Click();
    // The click clears the badge at once, with no frame in between.
    EXPECT_FALSE(controller.IsBadgeShown());
}

TEST_F(HomeWidgetsTest, TheCastleBadgeShowsWithSoldiersEnoughForARaid) {
    Content::AddRootsBesideProgram();
    PlayerModel model;
    ProjectContext::Instance().GetDiContainer().RegisterInstance(model);
    // The test sets its own minimum of 5, so the amounts below don't depend on the game's balance
    // data.
    Content::AddFile("Test/Raid.json", R"({"type": "RaidConfigData", "MinUnitForRaid": 5})");
    Content::AddFile("Test/CastleTab.json", R"({"UiRect": {}, "UiImage": {}, "Button": {},
        "NavBarButton": {"button": "."},
        "BadgeControllerCastle": {"badge": "Badge", "button": ".", "unitCurrency": "Currencies/Unit",
                                  "raidConfigData": "Test/Raid"},
        "children": [{"name": "Badge", "active": false, "UiRect": {}, "UiImage": {}}]})");
    Node& castle = Template("Test/CastleTab").Instantiate(root);
    InjectionExtensions::Inject(castle);
    // The badge starts once the publisher SDK has, a few frames on.
    RunFrames(5);
    auto& badge = castle.Get<BadgeControllerCastle>();
    const auto units = Content::Load<CurrencyData>("Currencies/Unit");
    // The amounts add up. 4 soldiers are below the minimum of 5, and 4 + 1 = 5 reaches it, so the
    // minimum itself counts as enough.
    model.ChangeCurrency(*units, 4);
    EXPECT_FALSE(badge.IsBadgeShown());
    model.ChangeCurrency(*units, 1);
    EXPECT_TRUE(badge.IsBadgeShown());
    castle.Get<NavBarButton>().SetSelected(true);
    // A sixth soldier makes the badge decide again after the tab is selected. There are still
    // enough for a raid, so only the selection can be what hides it.
    model.ChangeCurrency(*units, 1);
    EXPECT_FALSE(badge.IsBadgeShown()) << "not while its tab is open";
}

TEST_F(HomeWidgetsTest, ACounterChangesAtOnceWithoutItsClip) {
    Content::AddFile("Test/Counter.json", R"({"UiRect": {}, "HomeHudCounter": {"texts": ["A", "B"],
        "fillTarget": "Bar", "fillTime": 0.5}, "children": [{"name": "A", "UiRect": {}, "Text": {}},
        {"name": "B", "UiRect": {}, "Text": {}}, {"name": "Bar", "UiRect": {}, "UiImage": {"imageType": "Filled"}}]})");
    Node& node = Template("Test/Counter").Instantiate(root);
    auto& counter = node.Get<HomeHudCounter>();
    // This counter names no update clip, so both labels and the bar are written within the call.
    counter.UpdateCounter("1,250", 0.4f, false);
    EXPECT_EQ(node.FindChild("A")->Get<Text>().GetText(), "1,250");
    EXPECT_EQ(node.FindChild("B")->Get<Text>().GetText(), "1,250");
    auto& bar = node.FindChild("Bar")->Get<UiImage>();
    EXPECT_FLOAT_EQ(bar.FillAmount(), 0.4f);
    counter.UpdateCounter("9", 1, false);
    // The counter keeps 1 as its target from the call above. Setting the bar back by hand gives
    // Fill a way to go, from 0.4 to 1 over the 0.5 s fill time.
    bar.SetFillAmount(0.4f);
    counter.Fill();
    RunFrames(15);
    // Midway only bounds are checked, so the pace of the fill may vary as long as it is past 0.5
    // and short of 1 by now.
    EXPECT_GT(bar.FillAmount(), 0.5f);
    EXPECT_LT(bar.FillAmount(), 1);
    RunFrames(20);
    EXPECT_FLOAT_EQ(bar.FillAmount(), 1);
}

TEST_F(HomeWidgetsTest, ACounterWithItsClipChangesOnTheClipsEvents) {
    // The clip acts as the clock. Its event at 0.2 s writes the text, the one at 0.25 s starts the
    // fill, and the fill takes 0.1 s, so the bar is full to its target at about 0.35 s. Each event
    // names the component and the method to call on the animated node.
    Content::AddFile("Test/Bump.json", R"({"type": "AnimationClip", "length": 0.5, "loop": false,
        "curves": [{"property": "scale.x", "keys": [[0, 1], [0.25, 1.2], [0.5, 1]]}],
        "events": [{"time": 0.2, "call": "HomeHudCounter.UpdateText"}, {"time": 0.25, "call": "HomeHudCounter.Fill"}]})");
    Content::AddFile("Test/Counter.json", R"({"UiRect": {}, "Animator": {},
        "HomeHudCounter": {"texts": ["A"], "fillTarget": "Bar", "fillTime": 0.1, "updateClip": "Test/Bump"},
        "children": [{"name": "A", "UiRect": {}, "Text": {"text": "0"}},
                     {"name": "Bar", "UiRect": {}, "UiImage": {"imageType": "Filled", "fillAmount": 0}}]})");
    Node& node = Template("Test/Counter").Instantiate(root);
    // With a clip the call only stores the new values and starts the clip, so the label still
    // reads 0 afterwards.
    node.Get<HomeHudCounter>().UpdateCounter("12", 0.5f, false);
    const Text& label = node.FindChild("A")->Get<Text>();
    const UiImage& bar = node.FindChild("Bar")->Get<UiImage>();
    EXPECT_EQ(label.GetText(), "0");
    // The waits add up to 6, 14 and 29 frames: before the text event, after it, and after the fill
    // has ended.
    RunFrames(6);
    EXPECT_EQ(label.GetText(), "0");
    RunFrames(8);
    EXPECT_EQ(label.GetText(), "12");
    RunFrames(15);
    EXPECT_FLOAT_EQ(bar.FillAmount(), 0.5f);
}

TEST_F(HomeWidgetsTest, AClickPlaysTheButtonsFeedbackAndShowcasesTakeTurns) {
    // One click has to pass through a chain of assets: the button's feedback names Click, Click
    // names the manager and its clip, and the manager names the emitter that plays it.
    Content::AddFile("Test/Tick.json",
                     R"({"type": "AudioClip", "layers": [{"wave": "Sine", "step": 0.1, "pattern": "C6"}]})");
    Content::AddFile("Test/Emitter.json", R"({"AudioSource": {}, "AudioController": {"audioSource": "."}})");
    Content::AddFile("Test/Feedback.json", R"({"type": "FeedbackManager", "emitter": "Test/Emitter"})");
    Content::AddFile(
        "Test/Click.json",
        R"({"type": "FeedbackData", "feedbackManager": "Test/Feedback", "clips": ["Test/Tick"]})");
    Content::AddFile("Test/Home.json", R"({"UiRect": {}, "UiImage": {}, "Button": {},
        "ButtonFeedback": {"onClickFeedback": "Test/Click"},
        "HomeScene": {"homeShowcase": "Army", "heroShowcase": "Heroes"},
        "children": [{"name": "Army"}, {"name": "Heroes", "active": false}]})");
    Node& home = Template("Test/Home").Instantiate(root);
    home.Get<Button>().Click();
    // The count can be seen here because loading the path again gives the same manager that the
    // click used.
    EXPECT_EQ(Content::Load<FeedbackManager>("Test/Feedback")->PlayingCount(), 1u);

    auto& scene = home.Get<HomeScene>();
    // Each call sets both nodes, hiding one and showing the other, so the two showcases are never
    // active together.
    scene.ShowHeroShowcase();
    EXPECT_FALSE(home.FindChild("Army")->IsActive());
    EXPECT_TRUE(home.FindChild("Heroes")->IsActive());
    scene.ShowHomeShowcase();
    EXPECT_TRUE(home.FindChild("Army")->IsActive());
    EXPECT_FALSE(home.FindChild("Heroes")->IsActive());
}

} // namespace
} // namespace fortsack
