/*
 * Runs the shipped power panel against a real PowerManager and checks what purchases, taps and
 * mission progress do to its buttons. Make instantiates both screens, injects them and returns the
 * one that registered itself in PowerView::view. A test then calls Show, changes preferences or
 * reports a purchase, and runs frames. The lock state in the data changes at once, while a
 * button's unlocked and progress fields may follow later, because the buttons animate in turn,
 * 0.15 s apart. That delay decides how many frames a test runs before it looks.
 */
#include "gameplay/level/powers/PowerView.h"

#include "app/PlayerModel.h"
#include "engine/Frames.h"
#include "engine/content/Content.h"
#include "engine/content/Template.h"
#include "engine/core/Faults.h"
#include "engine/scene/Node.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiRect.h"
#include "framework/injection/Installer.h"
#include "framework/injection/ProjectContext.h"
#include "framework/signals/SignalHub.h"
#include "gameplay/level/PowerManager.h"
#include "gameplay/level/powers/PowerButtonScript.h"
#include "gameplay/level/powers/PowerData.h"
#include "services/DataDirectory.h"

#include <gtest/gtest.h>

namespace fortsack {
namespace {

using testing::RunFrames;

// The authored panels over the shipped crowd's powers, in a store whose first product unlocks every power
// and where fire and water are sold one by one.
class PowerViewTest : public testing::DataDirectoryTest {
protected:
    void SetUp() override {
        DataDirectoryTest::SetUp();
        DiContainer& container = ProjectContext::Instance().GetDiContainer();
        container.RegisterInstance(hub);
        container.RegisterInstance(model);
        // The order matters: the first product is the one that unlocks everything. Fire's product
        // is listed second and also belongs to a button, while water's is known just from its
        // button, so the two take different routes to the same result.
        Content::AddFile("LumoSettings.json",
                         R"({"type": "LumoSettings", "Products": [{"ProductId": "power.all"},
            {"ProductId": "power.fire"}], "NoAdsBundleId": "no.ads"})");
        // The canvas gives the panels a definite size, without which the scroll position checked
        // in the last test would have nothing to be measured against.
        Content::AddFile("Test/Powers.json", R"({"children": [
            {"name": "Powers", "PowerManager": {"classicPowers": ["Powers/Classic/Earth", "Powers/Classic/Wind",
                "Powers/Classic/Fire", "Powers/Classic/Ice", "Powers/Classic/Lightning", "Powers/Classic/Water",
                "Powers/Classic/Magnet"], "heroPowers": []}},
            {"name": "Screens", "UiRect": {"anchorMin": 0, "anchorMax": 1, "size": 0},
             "Canvas": {"referenceResolution": [1080, 1920], "match": 0},
             "children": [
               {"name": "IAPPowerScreen", "extends": "UI/Powers/PowerPanel"},
               {"name": "NewPowerScreen", "extends": "UI/Powers/PowerPanel",
                "set": {"FireButton": {"PowerButtonScript": {"product_id": "power.fire"}},
                        "WaterButton": {"PowerButtonScript": {"product_id": "power.water"}}}}]}]})");
    }

    void TearDown() override {
        // Faults are collected instead of thrown, so a test could otherwise pass although the
        // panel reported an error during its frames.
        EXPECT_EQ(Faults::Count(), 0) << Faults::Last();
        DataDirectoryTest::TearDown();
    }

    PowerView& Make() {
        Node& root = Template("Test/Powers").Instantiate();
        InjectionExtensions::Inject(root);
        RunFrames(1);
        EXPECT_FALSE(root.FindChild("Screens")->FindChild("IAPPowerScreen")->IsActiveInHierarchy())
            << "purchases are off: only the plain panel lives";
        EXPECT_TRUE(PowerView::view);
        return *PowerView::view;
    }

    // A missing button throws, which fails the test with a message instead of handing back a null
    // to follow.
    static PowerButtonScript& Button(PowerView& view, PowerType type) {
        for (const Ref<PowerButtonScript>& button : view.Buttons())
            if (button->power == type)
                return *button;
        throw std::out_of_range("no button");
    }

    // The view moves a button by changing its place among its siblings, so the order is read from
    // the sibling index and not from the sequence of Buttons().
    static std::vector<PowerType> Order(PowerView& view) {
        std::vector<std::pair<int, PowerType>> placed;
        for (const Ref<PowerButtonScript>& button : view.Buttons())
            placed.emplace_back(button->GetNode().SiblingIndex(), button->power);
        std::sort(placed.begin(), placed.end());
        std::vector<PowerType> order;
        for (const auto& [index, type] : placed)
            order.push_back(type);
        return order;
    }

    SignalHub hub;
    PlayerModel model;
};

TEST_F(PowerViewTest, TheFirstProductUnlocksEveryPowerAndSelectsTheFirstButtonInTurn) {
    PowerView& view = Make();
    PowerManager& powers = *PowerManager::Instance();
    view.Show();
    for (const Ref<PowerButtonScript>& button : view.Buttons())
        EXPECT_FALSE(button->unlocked);

    // The data is unlocked inside this call, before a frame has run. The buttons catch up one
    // after another.
    view.OnPurchaseComplete("power.all");
    for (const std::shared_ptr<PowerData>& data : powers.classicPowers)
        EXPECT_FALSE(data->IsLocked()) << data->powerName;
    RunFrames(1);
    EXPECT_TRUE(Button(view, PowerType::earth).unlocked) << "the first button waits no time";
    EXPECT_FALSE(Button(view, PowerType::magnet).unlocked) << "the last one waits 0.9 s";
    // Magnet is the seventh button and waits 6 * 0.15 = 0.9 s, so these frames have to cover that
    // wait.
    RunFrames(60);
    for (const Ref<PowerButtonScript>& button : view.Buttons())
        EXPECT_TRUE(button->unlocked);
    // Nothing was selected before the purchase, so the first button is chosen and the choice is
    // stored.
    EXPECT_EQ(powers.Power(), PowerType::earth);
    EXPECT_TRUE(Button(view, PowerType::earth).selected);
    EXPECT_FALSE(Button(view, PowerType::wind).selected);
    EXPECT_EQ(Preferences::GetInt("PowerType"), static_cast<int>(PowerType::earth));
}

TEST_F(PowerViewTest, AProductOfOneButtonUnlocksThatPowerAloneAndOthersChangeNothing) {
    PowerView& view = Make();
    PowerManager& powers = *PowerManager::Instance();
    view.Show();
    // Neither the second listed product nor a button matches these ids, so they must not be taken
    // for the product that unlocks everything.
    view.OnPurchaseComplete("power.unknown");
    view.OnPurchaseComplete("");
    RunFrames(30);
    for (const std::shared_ptr<PowerData>& data : powers.classicPowers)
        EXPECT_TRUE(data->IsLocked()) << data->powerName;

    // Fire is the store's second product and a button's, so it unlocks fire as a button's product.
    view.OnPurchaseComplete("power.fire");
    // Two frames are enough although fire is the third button and would wait 0.3 s in the full
    // unlock: a single purchase is shown without the stagger.
    RunFrames(2);
    EXPECT_FALSE(powers.GetPowerData(PowerType::fire)->IsLocked());
    EXPECT_TRUE(powers.GetPowerData(PowerType::water)->IsLocked());
    EXPECT_TRUE(Button(view, PowerType::fire).unlocked);
    EXPECT_EQ(powers.Power(), PowerType::fire) << "nothing was selected";

    view.OnPurchaseComplete("power.water");
    RunFrames(2);
    EXPECT_TRUE(Button(view, PowerType::water).unlocked);
    // A purchase selects its power just when the selection is none. Fire was chosen that way
    // above, so water is unlocked but doesn't take its place.
    EXPECT_EQ(powers.Power(), PowerType::fire) << "a selection stays";
}

TEST_F(PowerViewTest, ALockedButtonWithAProductOffersItInsteadOfSelecting) {
    PowerView& view = Make();
    view.Show();
    // Fire is locked but has a product, earth is locked and has none. Both taps must leave the
    // selection at none, whatever else the tap opens.
    Button(view, PowerType::fire).PowerButtonTapped();
    EXPECT_EQ(PowerManager::Instance()->Power(), PowerType::none) << "the shop's popup would offer it";
    Button(view, PowerType::earth).PowerButtonTapped();
    EXPECT_EQ(PowerManager::Instance()->Power(), PowerType::none) << "locked and not for sale";
}

TEST_F(PowerViewTest, TheLastButtonMovesUpOnceTwoPowersBesidesLightningAreUnlocked) {
    const std::vector<PowerType> authored{PowerType::earth, PowerType::wind,      PowerType::fire,
                                          PowerType::ice,   PowerType::lightning, PowerType::water,
                                          PowerType::magnet};
    // These counts are stored before Make, so the buttons find earth and lightning unlocked on
    // their first Show. Lightning is left out of the count, which makes one, short of the two that
    // are needed.
    Preferences::SetInt("PowerBosses", 1); // lightning
    Preferences::SetInt("PowerLevel", 3);  // earth
    PowerView& view = Make();
    view.Show();
    EXPECT_EQ(Order(view), authored) << "lightning doesn't count";

    // Fire joins earth as the second counted power.
    Preferences::SetInt("PowerUnitAttackUpgrade", 3); // fire
    view.Hide();
    // The buttons already exist, so each is initialised again to take in the changed count before
    // Show works out the order.
    for (const Ref<PowerButtonScript>& button : view.Buttons())
        button->Init();
    view.Show();
    // Magnet goes from the last place to the second, and the buttons from wind to water each shift
    // down one while keeping their order.
    const std::vector<PowerType> moved{PowerType::earth, PowerType::magnet, PowerType::wind,
                                       PowerType::fire,  PowerType::ice,    PowerType::lightning,
                                       PowerType::water};
    EXPECT_EQ(Order(view), moved);
}

TEST_F(PowerViewTest, NewProgressGrowsAfterItsStaggerAndAFullBarScrollsToItsButton) {
    PowerView& view = Make();
    view.Show();
    PowerButtonScript& ice = Button(view, PowerType::ice);
    PowerButtonScript& earth = Button(view, PowerType::earth);
    PowerButtonScript& wind = Button(view, PowerType::wind);
    // The counts change while the panel is hidden, after a first Show with nothing stored. The
    // next Show then has a difference to animate from 0.
    view.Hide();
    Preferences::SetInt("PowerSnowy", 2); // ice, the fourth button: 0.45 s late
    Preferences::SetInt("PowerLevel", 1); // earth, a third of the way
    view.Show();
    // Twenty frames are enough for earth, the first button, to start growing, but still fall
    // within the 3 * 0.15 = 0.45 s that ice waits.
    RunFrames(20);
    EXPECT_GT(earth.progress, 0);
    EXPECT_EQ(ice.progress, 0) << "still waiting its turn";
    // Four seconds' worth of frames let the wait, the growth and the scroll all finish.
    RunFrames(4 * 60);
    // One level of earth's three gives a third, so the bar stops there and the button stays
    // locked, while ice has 2 of 2 and unlocks when its bar is full.
    EXPECT_NEAR(earth.progress, 1.f / 3, 1e-5f);
    EXPECT_FALSE(earth.unlocked);
    EXPECT_EQ(wind.progress, 0) << "nothing grew";
    EXPECT_EQ(ice.progress, 1);
    EXPECT_TRUE(ice.unlocked);
    // The list shows the ice's button at its top.
    Ui::LayOut();
    const UiRect& list = view.GetNode().FindInChildren<ScrollView>()->GetNode().Get<UiRect>();
    // The two top edges are compared in canvas space, since the button and the list have different
    // parents, and may differ by one unit.
    EXPECT_NEAR(ice.GetNode().Get<UiRect>().CanvasRect().max.y, list.CanvasRect().max.y, 1);
}

} // namespace
} // namespace fortsack
