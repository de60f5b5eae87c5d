/*
 * Checks the UI frame: how it builds its layers and screens, and what opening, closing and
 * destroying a screen does to the rest of the UI. The fixture makes a frame from test content, and
 * its screens write their events to a shared journal. Without transitions an open or close
 * finishes inside the call, so most tests check results at once. With transitions the screen
 * passes through a state in between and input stays blocked until frames have run. Popup layers
 * also keep a blocker under their top popup, which the tests follow through the layer's stack.
 */
#include "UiFrameFixture.h"
#include "engine/Frames.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "framework/LogCapture.h"
#include "framework/injection/ProjectContext.h"
#include "framework/ui/PopupBackgroundBlocker.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace fortsack {

/// A service of the project, bound after the UI frame is built.
class Postbox : public Object {};

/// A part of a screen that wants the project's postbox.
class MailSlot : public Component {
public:
    // Naming the field here is what lets the injector fill it. It stays null until a postbox is
    // bound and the screen is injected.
    void Describe(Fields& fields) override { fields.Inject(postbox); }
    Ref<Postbox> postbox;
};
// The explicit instantiation registers the component, so screen templates can name "MailSlot" in
// their JSON.
template class Registered<MailSlot>;

namespace {

using namespace testing;
using ::testing::AllOf;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

/// Scale transitions on children "In" and "Out" of every screen.
const ScreenLook Transitions{R"("animIn": "In", "animOut": "Out")", R"("children": [
    {"name": "In", "UiRect": {}, "SimpleScaleTransition": {}},
    {"name": "Out", "UiRect": {}, "SimpleScaleOutTransition": {}}], )"};

// Joins the captured lines so that one substring match can search the whole log.
std::string Lines(const LogCapture& log) {
    std::string all;
    for (const std::string& line : log.lines)
        all += line + "\n";
    return all;
}

TEST(UIFrame, BuildsItsLayersAndOpensAScreenWithoutTransitionInOneCall) {
    UIFrame& frame = MakeFrame();
    EXPECT_EQ(frame.GetNode().name, "[UIFrame]");
    ASSERT_EQ(frame.GetAllLayers().size(), 3u);
    EXPECT_EQ(frame.GetAllLayers()[2]->GetNode().name, "Top");
    EXPECT_TRUE(frame.IsInitialized());
    // Screens not made on demand exist from the start, closed and inactive, and are created in authored
    // order.
    ASSERT_NE(frame.GetScreen<HomePanel>(), nullptr);
    EXPECT_FALSE(frame.GetScreen<HomePanel>()->GetNode().IsActive());
    // A screen made on demand has no instance before its first open, unlike the home panel.
    EXPECT_EQ(frame.GetScreen<OnDemandPopup>(), nullptr);
    EXPECT_THAT(Journal(), ::testing::IsSupersetOf({"frame created HomePanel", "HomePanel OnCreated"}));

    Journal().clear();
    auto home = std::make_shared<HomeProperties>();
    home->tab = 2;
    HomePanel* panel = frame.Open<HomePanel>(home);
    ASSERT_NE(panel, nullptr);
    // The frame reports each step before the screen's own callback runs, and with no transition
    // both steps happen inside Open.
    EXPECT_THAT(Journal(), ElementsAre("frame opening HomePanel", "HomePanel OnOpening",
                                       "frame opened HomePanel", "HomePanel OnOpened"));
    EXPECT_TRUE(frame.IsOpen<HomePanel>());
    EXPECT_TRUE(frame.IsInteractable());

    Journal().clear();
    frame.Close<HomePanel>();
    EXPECT_THAT(Journal(), ElementsAre("frame closing HomePanel", "HomePanel OnClosing",
                                       "frame closed HomePanel", "HomePanel OnClosed"));
    // The pointer is still good after the close because this screen is hidden and kept, not
    // destroyed.
    EXPECT_FALSE(panel->GetNode().IsActive());
    EXPECT_FALSE(frame.IsVisible<HomePanel>());

    // Opened again without properties, it keeps the last ones.
    frame.Open<HomePanel>();
    ASSERT_NE(panel->Properties, nullptr);
    EXPECT_EQ(panel->Properties->tab, 2);
}

TEST(UIFrame, PropertiesOfTheWrongTypeAreRefusedAndLeaveTheUiUsable) {
    UIFrame& frame = MakeFrame();
    LogCapture log;
    frame.Open<HomePanel>(std::make_shared<OtherProperties>());
    EXPECT_THAT(Lines(log),
                HasSubstr("[UIFrame] Properties passed have wrong type! (OtherProperties instead of "
                          "HomeProperties)"));
    // The refusal comes before any change of state, so the screen is still closed, has no
    // properties and holds no input block.
    EXPECT_EQ(frame.GetScreen<HomePanel>()->GetState(), ScreenState::Closed);
    EXPECT_EQ(frame.GetScreen<HomePanel>()->Properties, nullptr);
    EXPECT_TRUE(frame.IsInteractable());

    // In a popup layer no blocker comes up for a refused screen either.
    frame.Open(typeid(RewardPopup), std::make_shared<OtherProperties>());
    EXPECT_TRUE(frame.IsOpen<RewardPopup>()) << "any properties fit a screen without its own";
    frame.Close<RewardPopup>();
    EXPECT_THAT(Stack(frame, "Popups"), ElementsAre());
}

TEST(UIFrame, TheBlockerLiesDirectlyUnderTheTopVisiblePopup) {
    UIFrame& frame = MakeFrame();
    frame.Open<RewardPopup>();
    // The stack is listed from the bottom up, so the blocker covers what comes before it and
    // leaves the popup after it free.
    EXPECT_THAT(Stack(frame, "Popups"), ElementsAre("BackgroundBlocker", "RewardPopup"));
    frame.Open<ConfirmPopup>();
    EXPECT_THAT(Stack(frame, "Popups"), ElementsAre("RewardPopup", "BackgroundBlocker", "ConfirmPopup"));
    frame.Close<ConfirmPopup>();
    EXPECT_THAT(Stack(frame, "Popups"), ElementsAre("BackgroundBlocker", "RewardPopup"));
    frame.Close<RewardPopup>();
    EXPECT_THAT(Stack(frame, "Popups"), ElementsAre());

    // Closing the lower of two popups leaves the blocker under the one still on top, not over it.
    frame.Open<RewardPopup>();
    frame.Open<ConfirmPopup>();
    frame.Close<RewardPopup>();
    EXPECT_THAT(Stack(frame, "Popups"), ElementsAre("BackgroundBlocker", "ConfirmPopup"));
    frame.Close<ConfirmPopup>();
    EXPECT_THAT(Stack(frame, "Popups"), ElementsAre());
}

TEST(UIFrame, AScreenMadeOnDemandOpensAboveTheBlockerAndIsFreshAfterADestroyingClose) {
    UIFrame& frame = MakeFrame();
    frame.Open<RewardPopup>();
    Journal().clear();
    OnDemandPopup* first = frame.Open<OnDemandPopup>();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(Journal().front(), "frame created OnDemandPopup");
    EXPECT_THAT(Stack(frame, "Popups"), ElementsAre("RewardPopup", "BackgroundBlocker", "OnDemandPopup"));

    frame.Close<OnDemandPopup>();
    // The frame forgets the screen as soon as it closes, but the destroyed events are checked only
    // after a frame has run. The first pointer must not be used from here on.
    EXPECT_EQ(frame.GetScreen<OnDemandPopup>(), nullptr);
    RunFrames(1);
    EXPECT_THAT(Journal(),
                ::testing::IsSupersetOf({"frame destroyed OnDemandPopup", "OnDemandPopup OnDestroyed"}));
    EXPECT_THAT(Stack(frame, "Popups"), ElementsAre("BackgroundBlocker", "RewardPopup"));

    Journal().clear();
    OnDemandPopup* second = frame.Open<OnDemandPopup>();
    ASSERT_NE(second, nullptr);
    // The journal proves that a new screen was made. Comparing pointers would not, since a new
    // object may get the old one's address.
    EXPECT_EQ(Journal().front(), "frame created OnDemandPopup");
}

// What the mail slot of the frame's screen of type T was given.
template <class T>
Postbox* Delivered(const UIFrame& frame) {
    // A screen of type T must exist, because the lookup is dereferenced without a check.
    return frame.GetScreen<T>()->GetNode().template Get<MailSlot>().postbox;
}

TEST(UIFrame, AScreenMadeWithTheFrameIsGivenTheServicesBoundSinceWhenItFirstOpens) {
    UIFrame& frame = MakeFrame({"", R"("MailSlot": {}, )"});
    Postbox postbox;
    // The postbox is bound after the frame and its reward popup were made, so that popup can get
    // it only through a later injection.
    ProjectContext::Instance().GetDiContainer().RegisterInstance(postbox);

    ASSERT_NE(frame.GetScreen<RewardPopup>(), nullptr) << "made with the frame";
    EXPECT_EQ(Delivered<RewardPopup>(frame), nullptr);
    frame.Open<RewardPopup>();
    EXPECT_EQ(Delivered<RewardPopup>(frame), &postbox);
    frame.Open<OnDemandPopup>();
    EXPECT_EQ(Delivered<OnDemandPopup>(frame), &postbox);
    frame.Close<OnDemandPopup>();
    // Lets the destruction finish, so the next open makes a new instance that has to be injected
    // afresh.
    RunFrames(1);
    frame.Open<OnDemandPopup>();
    EXPECT_EQ(Delivered<OnDemandPopup>(frame), &postbox) << "a screen made again is given them again";
}

TEST(UIFrame, TheBackKeyClosesOnlyTheTopPopupOfTheTopLayerThatShowsOne) {
    UIFrame& frame = MakeFrame();
    frame.Open<HomePanel>();
    Input::QueueBack();
    RunFrames(1);
    EXPECT_TRUE(frame.IsOpen<HomePanel>()) << "panels never close on the back key";

    frame.Open<RewardPopup>();
    frame.Open<ConfirmPopup>();
    Input::QueueBack();
    RunFrames(1);
    // The confirm popup does not close on the back key, and the key press is used up there and not
    // passed to the popup below.
    EXPECT_TRUE(frame.IsOpen<ConfirmPopup>());
    EXPECT_TRUE(frame.IsOpen<RewardPopup>()) << "a closable popup under one that isn't stays";

    frame.Close<ConfirmPopup>();
    // The toast lies in a higher layer than the reward popup, so the first press closes the toast
    // and the second one reaches the popup.
    frame.Open<ToastPopup>();
    Input::QueueBack();
    RunFrames(1);
    EXPECT_FALSE(frame.IsVisible<ToastPopup>());
    EXPECT_TRUE(frame.IsOpen<RewardPopup>());
    Input::QueueBack();
    RunFrames(1);
    EXPECT_FALSE(frame.IsVisible<RewardPopup>());
}

TEST(UIFrame, ATapOnTheBlockerClosesTheTopPopupWhenItsEntryAllows) {
    UIFrame& frame = MakeFrame();
    frame.Open<RewardPopup>();
    // The layer moves this one blocker between its popups, so the pointer is used for both taps.
    PopupBackgroundBlocker* blocker = frame.GetLayerByName("Popups")->GetBackgroundBlocker();
    ASSERT_NE(blocker, nullptr);
    frame.Open<ConfirmPopup>();
    // The top popup here is the confirm popup, whose entry forbids closing this way. After it
    // closes, the same tap applies to the reward popup.
    blocker->PointerDown({});
    EXPECT_TRUE(frame.IsOpen<ConfirmPopup>());
    frame.Close<ConfirmPopup>();
    blocker->PointerDown({});
    EXPECT_FALSE(frame.IsVisible<RewardPopup>());
}

TEST(UIFrame, TransitionsBlockInputUntilEveryOneHasEndedAndRunAtTimeScaleZero) {
    UIFrame& frame = MakeFrame(Transitions);
    // Opening must still finish with game time stopped, so a paused game can show its screens.
    Time::SetScale(0);
    frame.Open<HomePanel>();
    EXPECT_FALSE(frame.IsInteractable());
    EXPECT_EQ(frame.GetScreen<HomePanel>()->GetState(), ScreenState::Opening);
    RunFrames(16); // 0.27 s
    EXPECT_TRUE(frame.IsOpen<HomePanel>());
    EXPECT_TRUE(frame.IsInteractable());
    EXPECT_EQ(frame.GetScreen<HomePanel>()->GetNode().LocalScale(), Vec3(1));

    // A panel closing while a popup opens: input comes back once, when both are done.
    frame.Close<HomePanel>();
    RunFrames(6);
    frame.Open<RewardPopup>();
    // The panel has now had 18 frames to close and the popup only 12 to open, so one block is gone
    // and the other still holds.
    RunFrames(12);
    EXPECT_FALSE(frame.IsVisible<HomePanel>());
    EXPECT_FALSE(frame.IsInteractable());
    RunFrames(6);
    EXPECT_TRUE(frame.IsOpen<RewardPopup>());
    EXPECT_TRUE(frame.IsInteractable());

    // A second open while opening changes nothing and blocks nothing more.
    frame.Close<RewardPopup>();
    RunFrames(20);
    frame.Open<ConfirmPopup>();
    // If the second call took another block, the single end of the transition would release just
    // one of the two and input would stay off.
    EXPECT_EQ(frame.Open<ConfirmPopup>(), frame.GetScreen<ConfirmPopup>());
    RunFrames(20);
    EXPECT_TRUE(frame.IsInteractable());
}

TEST(UIFrame, ACloseDuringTheOpeningIsRefused) {
    UIFrame& frame = MakeFrame(Transitions);
    frame.Open<RewardPopup>();
    LogCapture log;
    frame.GetScreen<RewardPopup>()->UI_Close();
    EXPECT_THAT(Lines(log), HasSubstr("RewardPopup is not in 'Opened' state, can not close"));
    // The refused close is not remembered either: when the transition is over the popup is open
    // and stays so.
    RunFrames(20);
    EXPECT_TRUE(frame.IsOpen<RewardPopup>());
}

TEST(UIFrame, AScreenDestroyedInItsTransitionLetsGoOfItsInputBlockOnce) {
    UIFrame& frame = MakeFrame(Transitions);
    frame.Open<RewardPopup>();
    RunFrames(20);
    frame.Open<HomePanel>();
    // Two blocks are held now, one for the opening panel and one for the closing popup. Destroying
    // the popup must release its own and leave the panel's.
    frame.Close<RewardPopup>();
    frame.GetScreen<RewardPopup>()->GetNode().Destroy();
    RunFrames(1);
    EXPECT_EQ(frame.GetScreen<RewardPopup>(), nullptr);
    EXPECT_FALSE(frame.IsInteractable()) << "the panel's opening still holds its block";
    EXPECT_THAT(Stack(frame, "Popups"), ElementsAre()) << "the blocker doesn't outlive the popup";
    RunFrames(20);
    EXPECT_TRUE(frame.IsInteractable());
    // The count is back at 0, so this close takes it to 1 and blocks input. Had the popup released
    // twice, the count would stand at -1 and the close would only bring it to 0.
    frame.Close<HomePanel>();
    EXPECT_FALSE(frame.IsInteractable()) << "the count was not driven below the panel's own block";
}

TEST(UIFrame, LooksUpOnlyTypesThatALayerLists) {
    UIFrame& frame = MakeFrame();
    class Unlisted : public UIScreen<> {};
    LogCapture log;
    EXPECT_EQ(frame.Open(typeid(Unlisted)), nullptr);
    // The shop panel is listed but not open, so there is nothing to close and the call returns
    // false.
    EXPECT_FALSE(frame.TryClose<ShopPanel>());
    // Only the end of the type name is matched, because the name of a local class also carries the
    // scope around it.
    EXPECT_THAT(Lines(log), AllOf(HasSubstr("No screen of type '"), HasSubstr("Unlisted' found")));

    // Removing the entry also removes the screen that was already made for it, and later opens
    // fail as for an unknown type.
    frame.RemoveScreenInfo<ShopPanel>();
    RunFrames(1);
    EXPECT_EQ(frame.GetScreen<ShopPanel>(), nullptr);
    EXPECT_EQ(frame.Open<ShopPanel>(), nullptr);
    EXPECT_THAT(Lines(log), HasSubstr("Screen info not found: ShopPanel"));
}

} // namespace
} // namespace fortsack

namespace fortsack {
namespace {

TEST(UISettings, AScreenListedTwiceIsAContentError) {
    testing::InstallUiDevice();
    // Both layers refer to this template, so it has to exist for the duplicate to be the problem
    // reported.
    testing::AddScreenTemplate("HomePanel");
    Content::AddFile("UI/Test/Twice.json", R"({"type": "UISettings", "layers": [
        {"name": "Panels", "screens": [{"screenTemplate": "UI/Test/HomePanel"}]},
        {"name": "Popups", "layerType": "Popup", "screens": [{"screenTemplate": "UI/Test/HomePanel"}]}]})");
    Content::AddFile("UI/Test/SameName.json",
                     R"({"type": "UISettings", "layers": [{"name": "A"}, {"name": "A"}]})");
    // The check goes through the loaded content and returns its problems as text. A duplicate
    // counts even when the two entries are in different layers.
    const std::vector<std::string> problems = Content::CheckAll();
    const auto mentions = [&](const std::string& text) {
        return std::any_of(problems.begin(), problems.end(),
                           [&](const std::string& line) { return line.find(text) != std::string::npos; });
    };
    EXPECT_TRUE(mentions("Twice.json") && mentions("\"UI/Test/HomePanel\" is listed twice"));
    EXPECT_TRUE(mentions("SameName.json") && mentions("\"A\" is named twice"));
}

TEST(UIFrame, ALayerAddedAtRunTimeDrawsBelowTheOneNamedAndTakesScreens) {
    UIFrame& frame = testing::MakeFrame();
    // The last argument names the layer the new one goes under. Children are drawn in order, so
    // "Overlay" lands just before "Top".
    UILayer& overlay = frame.AddLayer("Overlay", LayerType::Popup, "Top");
    std::vector<std::string> order;
    for (const Node* layer : frame.GetNode().Children())
        order.push_back(layer->name);
    EXPECT_EQ(order, (std::vector<std::string>{"Panels", "Popups", "Overlay", "Top"}));
    EXPECT_EQ(frame.GetLayerByName("Overlay"), &overlay);
    // A popup layer gets its blocker even when it is added after the frame was built.
    ASSERT_NE(overlay.GetBackgroundBlocker(), nullptr);

    ScreenInfo info;
    info.screenTemplate = Template("UI/Test/ToastPopup");
    frame.AddScreenInfo(&overlay, info);
    EXPECT_EQ(frame.GetLayerByScreenType(typeid(ToastPopup)), frame.GetLayerByName("Top"))
        << "a type stays in the layer that listed it first";
}

TEST(UIFrame, TheCanvasKeepsTheWholeReferenceWidthOnTallViews) {
    UIFrame& frame = testing::MakeFrame();
    for (const Vec2& view : {Vec2(540, 960), Vec2(540, 1260), Vec2(720, 1280)}) {
        View::SetSize(view);
        // The canvas takes on the new view size during a frame, so one has to run before its size
        // is read.
        testing::RunFrames(1);
        EXPECT_NEAR(frame.MainCanvas()->Size().x, 1080, 0.01f) << view.y;
        // A view of 540 by 1260 is scaled by 0.5 to keep the width of 1080, which makes the canvas
        // 2520 high. The other two views have the 1080 by 1920 shape and give exactly 1920.
        EXPECT_GE(frame.MainCanvas()->Size().y, 1920 - 0.01f) << view.y;
    }
}

} // namespace
} // namespace fortsack
