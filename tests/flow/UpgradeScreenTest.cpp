/*
 * Covers the upgrade offer's choice, the preview's pick of model and colour, and the upgrade
 * screen itself. The first two are plain tables run on objects made on the spot. The screen tests
 * use the authored template with a player model behind it: they set coins and levels, show the
 * screen or tap a button, and read back prices, colours, levels and the stored flag. Coins must be
 * set before Show, since that is when the tests expect prices and affordability to be worked out.
 */
#include "flow/upgrades/UpgradeScreen.h"

#include "app/AppFixture.h"
#include "app/CurrencyData.h"
#include "app/KvGameGlobals.h"
#include "app/KvPlayerData.h"
#include "app/PlayerModel.h"
#include "app/SingletonBridge.h"
#include "engine/content/Content.h"
#include "engine/content/Fields.h"
#include "engine/content/Template.h"
#include "engine/core/Faults.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Node.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "flow/upgrades/UpgradeButton.h"
#include "flow/upgrades/UpgradePopup.h"
#include "flow/upgrades/UpgradesScript.h"

#include <gtest/gtest.h>

namespace fortsack {
namespace {

using Kind = UpgradePopup::Kind;

/// The authored upgrade screen and its offer, over a player model whose gems are the run's coins.
class UpgradeScreenTest : public testing::AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        Content::AddRootsBesideProgram();
        crossVersion = Content::Load<CrossVersionData>("Settings/CrossVersion");
        bridge.playerModel = model;
        // The model and the settings are on the bridge before the screen is instantiated, so the
        // screen finds them from its first moment.
        bridge.crossVersionData = *crossVersion;
        KvPlayerData::Init();
        Template("UI/Upgrades/UpgradeScreen").Instantiate();
        screen = UpgradeScreen::view;
        // Stops the setup, and with it the test, before Button would dereference a missing screen.
        ASSERT_TRUE(screen);
        attack = Button("attackButton");
        defense = Button("defenseButton");
    }

    void TearDown() override {
        EXPECT_EQ(Faults::Count(), 0) << Faults::Last();
        AppTest::TearDown();
    }

    // Reads a button through the screen's field description, so the name must be spelled as the
    // screen describes it; the result of the lookup is dereferenced at once.
    UpgradeButton* Button(std::string_view field) const {
        return *Fields::Of(*screen).Find<Ref<UpgradeButton>>(field);
    }

    PlayerModel model;
    SingletonBridge bridge;
    std::shared_ptr<CrossVersionData> crossVersion;
    UpgradeScreen* screen = nullptr;
    UpgradeButton* attack = nullptr;
    UpgradeButton* defense = nullptr;
};

// The kind is chosen first and its cooldown looked at afterwards. With attack at 0 (price 15),
// defence at 1 (price 25) and an attack cooldown of 2, attack is chosen, its cooldown drops to 1
// and nothing is offered, although 100 coins would cover defence. Only the chosen kind's cooldown
// falls. In the rows past a maximum, 100000 coins would cover even the 50000 price, so it is the
// maximum that rules the kind out.
TEST(UpgradeOfferTest, PicksTheAffordableCheaperKindAndHonoursCooldowns) {
    struct Case {
        const char* what;
        int attack, defense, coins, attackCooldown, defenseCooldown;
        Kind chosen;
        int attackCooldownAfter, defenseCooldownAfter;
    };
    // Prices of the default group: level 0 costs 15, 1 costs 25, 3 costs 40, past the table 50000.
    const Case cases[] = {
        {"nothing affordable", 0, 0, 14, 0, 0, Kind::None, 0, 0},
        {"coins equal to the price", 0, 5, 15, 0, 0, Kind::Attack, 0, 0},
        {"the cheaper of two", 1, 0, 100, 0, 0, Kind::Defense, 0, 0},
        {"equal prices and cooldowns", 3, 3, 100, 0, 0, Kind::Defense, 0, 0},
        {"equal prices, attack cooling longer, so attack, skipped", 3, 3, 100, 2, 1, Kind::None, 1, 1},
        {"chosen kind cooling down is skipped", 0, 1, 100, 2, 0, Kind::None, 1, 0},
        {"attack past its maximum", 60, 1, 100000, 0, 0, Kind::Defense, 0, 0},
        {"defence past its maximum", 1, 61, 100000, 0, 0, Kind::Attack, 0, 0},
        {"both past their maximum", 60, 61, 100000, 0, 0, Kind::None, 0, 0},
    };
    for (const Case& c : cases) {
        // Each case gets its own popup, because Decide changes the cooldowns.
        UpgradePopup popup;
        popup.attackCooldown = c.attackCooldown;
        popup.defenseCooldown = c.defenseCooldown;
        EXPECT_EQ(popup.Decide(c.attack, c.defense, c.coins), c.chosen) << c.what;
        EXPECT_EQ(popup.attackCooldown, c.attackCooldownAfter) << c.what;
        EXPECT_EQ(popup.defenseCooldown, c.defenseCooldownAfter) << c.what;
    }
}

TEST(UpgradePreviewTest, ShowsTheModelAndColourOfALevel) {
    struct Case {
        bool attack;
        int level, index, colour;
    };
    // The attack rows fit five colours to a model: level 7 is 1 * 5 + 2, so model 1 in colour 2,
    // and 14 is 2 * 5 + 4. The defence rows don't follow that pattern, as level 5 gives model 2 in
    // colour 1 and level 15 gives model 0 in colour 0.
    const Case cases[] = {{true, 0, 0, 0},   {true, 7, 1, 2},   {true, 14, 2, 4},
                          {false, 15, 0, 0}, {false, 16, 4, 0}, {false, 5, 2, 1}};
    for (const Case& c : cases) {
        UpgradesScript preview;
        if (c.attack) {
            preview.SetupAttack(c.level);
            EXPECT_EQ(preview.weaponIndex, c.index) << c.level;
            EXPECT_EQ(preview.weaponLevel, c.colour) << c.level;
        } else {
            preview.SetupDefense(c.level);
            EXPECT_EQ(preview.armorIndex, c.index) << c.level;
            EXPECT_EQ(preview.armorLevel, c.colour) << c.level;
        }
    }
}

TEST_F(UpgradeScreenTest, BecomesThePreLevelScreenForGoodOnceAnOfferIsFoundAfterTwoLevels) {
    KvPlayerData::coins(1000);
    KvPlayerData::levelIndex(1);
    EXPECT_FALSE(UpgradeScreen::showButton()) << "not in the first two levels, even with an offer";
    KvPlayerData::levelIndex(2);
    // Ten coins fall short of the 15 that a level 0 upgrade costs in the offer, and the 15 set
    // next just meet it.
    KvPlayerData::coins(10);
    EXPECT_FALSE(UpgradeScreen::showButton()) << "not without an offer";
    KvPlayerData::coins(15);
    EXPECT_TRUE(UpgradeScreen::showButton());
    // The answer is kept in the preferences, which is why it survives the loss of all coins below.
    EXPECT_EQ(Preferences::GetInt(UpgradeScreen::ShowUpgradeKey), 1);
    KvPlayerData::coins(0);
    EXPECT_TRUE(UpgradeScreen::showButton()) << "it stays once true";
}

TEST_F(UpgradeScreenTest, AButtonTheCoinsDontCoverShowsItsPriceInRedAndCantBeTapped) {
    // Twenty coins lie between the two prices: too few for attack, and exactly enough for defence,
    // so equality must count as affordable.
    KvPlayerData::coins(20);
    screen->Show();
    // With the authored increments the first attack level costs 25 and the first defence level 20.
    EXPECT_EQ(attack->priceText->GetText(), "25");
    EXPECT_FALSE(screen->affordableAttack);
    EXPECT_FALSE(attack->button->IsInteractable());
    // Only a difference from the default colour is checked, so another shade of red would pass as
    // well.
    EXPECT_NE(attack->priceText->GetColor(), Color());
    EXPECT_NE(attack->buttonText->GetColor(), Color());
    EXPECT_FALSE(attack->videoText->GetNode().IsActive()) << "no video is ready";

    EXPECT_EQ(defense->priceText->GetText(), "20");
    EXPECT_TRUE(screen->affordableDefense);
    EXPECT_TRUE(defense->button->IsInteractable());
    EXPECT_EQ(defense->priceText->GetColor(), Color());
    EXPECT_EQ(defense->buttonText->GetColor(), Color());
}

TEST_F(UpgradeScreenTest, BuyingWithCoinsRaisesTheLevelAndShowsTheNextPrice) {
    KvPlayerData::coins(100);
    KvPlayerData::levelIndex(0);
    screen->Show();
    screen->UpdateAttackButtonTapped();
    EXPECT_EQ(KvPlayerData::attack(), 1);
    // The first attack level takes 25 of the 100 coins. The defence level bought further down
    // takes 20 of the remaining 75, leaving 55.
    EXPECT_EQ(KvPlayerData::coins(), 75);
    EXPECT_TRUE(UpgradeScreen::StoredShowButton()) << "a bought upgrade makes the screen the pre-level one";
    EXPECT_TRUE(screen->active);
    // The label counts from one while the stored level counts from zero, so stored level 1 reads
    // as 2.
    EXPECT_EQ(attack->levelText->GetText(), "等级2");
    EXPECT_EQ(attack->priceText->GetText(), "50");
    EXPECT_TRUE(model.HasLevelKey(1)) << "the next level is keyed";

    screen->UpdateDefensButtonTapped();
    EXPECT_EQ(KvPlayerData::defense(), 1);
    EXPECT_EQ(KvPlayerData::coins(), 55);
}

TEST_F(UpgradeScreenTest, ATapWithoutCoinsOrVideoChangesNoLevelButShowsTheScreenAgain) {
    KvPlayerData::coins(0);
    screen->Show();
    screen->UpdateAttackButtonTapped();
    EXPECT_EQ(KvPlayerData::attack(), 0);
    EXPECT_EQ(KvPlayerData::coins(), 0);
    // The flag is stored by the tap even though nothing was bought.
    EXPECT_TRUE(UpgradeScreen::StoredShowButton());
    EXPECT_TRUE(screen->active);
}

TEST_F(UpgradeScreenTest, ALevelPastThePictureListShowsTheLastPicture) {
    // The index is held to both ends of the list: 1000 gives the same picture as 4, and -3 the
    // same as 0. The comparison with picture 1 makes sure that the list doesn't simply repeat one
    // picture.
    const auto last = screen->AttackSprite(1000);
    ASSERT_TRUE(last);
    EXPECT_EQ(screen->AttackSprite(4), last);
    EXPECT_NE(screen->AttackSprite(1), last);
    EXPECT_EQ(screen->AttackSprite(-3), screen->AttackSprite(0));
    EXPECT_EQ(screen->DefenseSprite(61), screen->DefenseSprite(4));
}

TEST_F(UpgradeScreenTest, OutsideItsTestGroupTheAddedUnitsButtonIsHidden) {
    screen->Show();
    // Checked after Show, since showing the screen could otherwise turn the button on again.
    EXPECT_FALSE(Button("addedGuysButton")->GetNode().IsActive());
    screen->Hide();
    EXPECT_FALSE(screen->active);
}

} // namespace
} // namespace fortsack
