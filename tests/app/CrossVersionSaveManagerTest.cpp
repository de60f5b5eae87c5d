/*
 * Follows one balance across two stores: the gem currency in the player model and the "coins" key
 * in Preferences. On its first frame the manager copies the key into the model, and after that
 * each change of the gems is written back to the key.
 */
#include "app/CrossVersionSaveManager.h"

#include "app/CurrencyData.h"
#include "app/PlayerModel.h"
#include "app/SingletonBridge.h"
#include "engine/Engine.h"
#include "engine/content/Fields.h"
#include "engine/scene/Node.h"
#include "engine/storage/Preferences.h"
#include "services/DataDirectory.h"

#include <gtest/gtest.h>

namespace fortsack {
namespace {

using CrossVersionSaveManagerTest = testing::DataDirectoryTest;

TEST_F(CrossVersionSaveManagerTest, TheCoinKeyRestoresAndThenFollowsTheGemBalance) {
    const auto crossVersion = Content::Load<CrossVersionData>("Settings/CrossVersion");
    const CurrencyData& gem = *crossVersion->GemCurrency;
    PlayerModel model;
    SingletonBridge bridge;
    bridge.playerModel = model;
    bridge.crossVersionData = *crossVersion;
    // The two stores start out different, so the result shows which one wins: 500 replaces the 200
    // and is not added to it.
    model.ChangeCurrency(gem, 200);
    Preferences::SetInt("coins", 500);

    CrossVersionSaveManager& manager = Node::Create("CrossVersion").Add<CrossVersionSaveManager>();
    Fields fields = Fields::Of(manager);
    Object* playerModel[] = {&model};
    Object* data[] = {crossVersion.get()};
    // The test fills the injections by hand, by position: the player model first, then the
    // cross-version data. This has to happen before the frame below, in which the manager uses
    // them.
    fields.injections[0].assign(playerModel);
    fields.injections[1].assign(data);
    Engine::RunFrame(1 / 60.f);
    EXPECT_EQ(model.GetCurrencyValue(gem), 500);

    model.ChangeCurrency(gem, -120);
    // The restored 500 less 120.
    EXPECT_EQ(Preferences::GetInt("coins"), 380);
    model.ChangeCurrency(Content::Load<CurrencyConfigData>("Settings/Currencies")->GetCurrencyById("coin"),
                         7);
    EXPECT_EQ(Preferences::GetInt("coins"), 380) << "other currencies don't touch the key";
}

} // namespace
} // namespace fortsack
