/*
 * Checks when and how the player's record reaches storage and comes back from it. Each test sets a
 * manager's flags and saver through its fields, registers the model under "player", changes the
 * model, then runs frames and looks into Preferences or the data directory. Storage has to be
 * filled before registering, because loading happens there. Writes come from a later frame or from
 * the loss of focus, so the number of frames run between a change and a check is part of what is
 * tested.
 */
#include "services/save/SaveManager.h"

#include "app/CurrencyData.h"
#include "app/PlayerModel.h"
#include "engine/Frames.h"
#include "engine/content/Fields.h"
#include "engine/core/Time.h"
#include "engine/scene/Node.h"
#include "engine/storage/Preferences.h"
#include "framework/LogCapture.h"
#include "services/DataDirectory.h"
#include "services/save/Saver.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>

namespace fortsack {
namespace {

using ::testing::HasSubstr;

// A save manager on a node of the running scene, with the player's record registered under "player".
class SaveManagerTest : public testing::DataDirectoryTest {
protected:
    // Both flags and the saver are set through reflection, as content would set them, and before
    // the record is registered. The caller still has to register it.
    SaveManager& MakeManager(bool onChange, bool periodic,
                             std::string_view saver = "Services/PlayerPrefSaver") {
        SaveManager& manager = Node::Create("SaveManager").Add<SaveManager>();
        Fields fields = Fields::Of(manager);
        *fields.Find<bool>("autoSaveOnChange") = onChange;
        *fields.Find<bool>("autoSave") = periodic;
        *fields.Find<std::shared_ptr<Saver>>("saver") = Content::Load<Saver>(saver);
        return manager;
    }

    bool Register(SaveManager& manager) {
        // Starts as true, so a false result proves that the callback ran, and ran before TryLoad
        // returned.
        bool found = true;
        manager.TryLoad("player", model, [&](bool hasExistingSave) { found = hasExistingSave; });
        return found;
    }

    // The manager keeps working with this very object: changes made after Register show up in
    // later saves.
    PlayerModel model;
    // Tests give it a Uid before they change the currency, since the Uid becomes the key in the
    // stored "Currencies".
    CurrencyData gem;
};

TEST_F(SaveManagerTest, NothingIsStoredUntilTheRecordChanges) {
    SaveManager& manager = MakeManager(true, false);
    EXPECT_FALSE(Register(manager));
    // Registering alone mustn't count as a change, even with saving on change turned on.
    testing::RunFrames(2);
    EXPECT_FALSE(Preferences::Has("player"));

    gem.Uid = "gem";
    model.ChangeCurrency(gem, 40);
    // The change only marks the manager dirty; the write comes with the next frame.
    EXPECT_TRUE(manager.IsDirty());
    testing::RunFrames(1);
    EXPECT_FALSE(manager.IsDirty());
    EXPECT_THAT(Preferences::GetString("player"), HasSubstr(R"("Currencies":{"gem":40})"));
}

TEST_F(SaveManagerTest, APeriodicSaveWaitsItsPeriodOfUnscaledTime) {
    SaveManager& manager = MakeManager(false, true);
    Register(manager);
    testing::RunFrames(1); // The first late frame starts the period.
    Time::SetScale(0);
    gem.Uid = "gem";
    model.ChangeCurrency(gem, 1);
    // Frames run at 60 a second, so 240 of them make four seconds. The 120 that follow reach six,
    // past the period of five.
    testing::RunFrames(4 * 60);
    EXPECT_FALSE(Preferences::Has("player")) << "four seconds into a period of five";
    testing::RunFrames(2 * 60);
    EXPECT_TRUE(Preferences::Has("player")) << "the time scale doesn't hold saves back";
}

TEST_F(SaveManagerTest, WithNeitherFlagOnlyLosingFocusWrites) {
    SaveManager& manager = MakeManager(false, false);
    Register(manager);
    gem.Uid = "gem";
    model.ChangeCurrency(gem, 1);
    // Ten seconds, twice the period of a periodic save, so neither kind of automatic save can be
    // at work.
    testing::RunFrames(10 * 60);
    EXPECT_FALSE(Preferences::Has("player"));
    // No frame runs before the check: the write has to be finished when the focus signal returns,
    // since a suspended game may get no further frame.
    Device::focusChanged(false);
    EXPECT_TRUE(Preferences::Has("player"));
}

TEST_F(SaveManagerTest, StoredListsReplaceTheDefaultsAndAbsentMembersKeepThem) {
    // Values unlike the stored ones tell the cases apart: a list that was appended to would read
    // 7, 1, 2, and a member that was reset would lose its 3.
    model.save.LevelKeys = {7};
    model.save.UnitOverflowCount = 3;
    Preferences::SetString("player", R"({"LevelKeys": [1, 2]})");
    EXPECT_TRUE(Register(MakeManager(true, false)));
    EXPECT_EQ(model.save.LevelKeys, (std::vector<int>{1, 2}));
    EXPECT_EQ(model.save.UnitOverflowCount, 3);
    // The other way round: now the list is the absent member, and it has to keep its 7.
    Preferences::SetString("player", R"({"UnitOverflowCount": 9})");
    model.save.LevelKeys = {7};
    EXPECT_TRUE(Register(MakeManager(true, false)));
    EXPECT_EQ(model.save.LevelKeys, (std::vector<int>{7}));
}

TEST_F(SaveManagerTest, ARecordThatDoesntParseIsSetAsideAndTheGameStartsFromDefaults) {
    // Three ways to fail: a good member followed by one of the wrong type, text that is no JSON,
    // and valid JSON that is no object. The first would leave 5 gems behind if members were
    // applied as they were read.
    for (const char* broken : {R"({"Currencies": {"gem": 5}, "LevelKeys": "many"})", "{not json", "[1, 2]"}) {
        PlayerModel fresh;
        Preferences::SetString("player", broken);
        testing::LogCapture log;
        bool found = true;
        MakeManager(true, false).TryLoad("player", fresh, [&](bool existing) { found = existing; });
        EXPECT_FALSE(found) << broken;
        EXPECT_TRUE(fresh.save.Currencies.empty()) << "nothing half-applied from: " << broken;
        // The text is kept unchanged under its own key, so a later save under "player" can't
        // destroy it.
        EXPECT_EQ(Preferences::GetString(SaveManager::SetAsideKey("player")), broken);
        EXPECT_THAT(log.lines, ::testing::Contains(HasSubstr("doesn't parse")));
    }
}

TEST_F(SaveManagerTest, TheFileSaverReplacesAFileNamedAfterTheKey) {
    SaveManager& manager = MakeManager(true, false, "Services/FileOnDiskSaver");
    // The stream is a temporary that closes at the end of this statement, so the file is complete
    // before Register reads it.
    std::ofstream(directory + "player")
        << R"({"UnitOverflowCount": 4, "LevelKeys": [3, 1, 2, 5, 8, 13, 21]})";
    EXPECT_TRUE(Register(manager));
    EXPECT_EQ(model.save.UnitOverflowCount, 4);
    model.ClearOverflowCount();
    // The old list is longer than the new one, so the check below also shows that nothing of it
    // survives in the file.
    model.save.LevelKeys.clear();
    model.AddLevelKey(1);
    testing::RunFrames(1);
    std::ifstream file(directory + "player");
    const std::string text((std::istreambuf_iterator<char>(file)), {});
    EXPECT_THAT(text, HasSubstr(R"("LevelKeys":[1],"LastRaidedTimestamp":null,"UnitOverflowCount":0})"));
    // No temporary file may stay beside the record once the write is done.
    EXPECT_FALSE(std::filesystem::exists(directory + "player.tmp"));
}

TEST_F(SaveManagerTest, AFailedWriteStaysDirtyAndIsTriedAgain) {
    SaveManager& manager = MakeManager(true, false, "Services/FileOnDiskSaver");
    Register(manager);
    // The data directory is gone for a while, as on a card taken out: every write fails.
    const std::string away = directory.substr(0, directory.size() - 1) + ".away";
    // The directory's name ends in a separator, which is cut off first: "data/" moves to
    // "data.away", a sibling and not a child.
    std::filesystem::rename(directory, away);
    model.ChangeUnitOverflow(2);
    {
        testing::LogCapture log;
        testing::RunFrames(1);
        EXPECT_THAT(log.lines, ::testing::Contains(HasSubstr("can't be written")));
    }
    EXPECT_TRUE(manager.IsDirty());
    std::filesystem::rename(away, directory);
    // The failed attempt left no file, so the one found at the end can only come from the retry.
    EXPECT_FALSE(std::filesystem::exists(directory + "player"));
    // The model isn't changed again: staying dirty is enough to bring the next attempt.
    testing::RunFrames(1);
    EXPECT_FALSE(manager.IsDirty());
    EXPECT_TRUE(std::filesystem::exists(directory + "player"));
}

} // namespace
} // namespace fortsack
