/*
 * Tests the leaderboard from its static helpers up to the complete show. Show takes the old and
 * the new score, works out fromRank, toRank and steps, and then animates over the following
 * frames: the player's own row, MyCell, counts up while the other rows, children of Parent, move
 * past it. The tests therefore set the player's data first, call Show, run enough frames and look
 * at the final state. Effects that come and go on the way are sampled frame by frame.
 */
#include "app/KvPlayerData.h"
#include "engine/Frames.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/Content.h"
#include "engine/content/Template.h"
#include "engine/math/Random.h"
#include "engine/scene/Node.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "flow/SettingsView.h"
#include "flow/rewards/LeaderBoardScript.h"
#include "flow/rewards/LeaderboardCell.h"
#include "services/DataDirectory.h"
#include "services/database/LocalDB.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

namespace fortsack {
namespace {

using testing::RunFrames;

// With ranks climbed the cases expect ln(steps + 1) seconds: 20 ranks take ln 21, about 3.04. With
// no rank climbed they expect (ln(gain + 1) - 1) * 0.7: a gain of 1000 takes about 4.14. That
// formula goes below zero for no gain, where 0 is expected, and gives about 14.3 for two billion,
// where the limit of 9 applies. A falling score, 500 to 400, must not disturb the result.
TEST(LeaderBoard, TheShowLastsByRanksOrScoreGainedUpToNineSeconds) {
    struct Case {
        int steps, from, to;
        float seconds;
    };
    for (const Case& c : {Case{0, 100, 100, 0}, Case{0, 0, 1000, (std::log(1001.f) - 1) * 0.7f},
                          Case{20, 100, 101, std::log(21.f)}, Case{0, 0, 2000000000, 9},
                          Case{50, 0, 0, std::log(51.f)}, Case{3, 500, 400, std::log(4.f)}})
        EXPECT_NEAR(LeaderBoardScript::Duration(c.steps, c.from, c.to), c.seconds, 1e-4)
            << c.steps << " ranks, " << c.from << " to " << c.to;
}

TEST(LeaderBoard, NicknamesNeverRepeatAndTheLastIsAsLikelyAsAny) {
    // A fixed seed makes the draws repeatable, so the count checked at the end doesn't vary from
    // run to run.
    Random::Seed(7);
    // Asking for more names than exist yields the whole list of 51 and doesn't repeat any to make
    // up the 80.
    EXPECT_EQ(LeaderBoardScript::GetNames(80).size(), 51u);
    EXPECT_TRUE(LeaderBoardScript::GetNames(0).empty());
    int lastDrawnFirst = 0;
    constexpr int Draws = 5100;
    for (int draw = 0; draw < Draws; ++draw) {
        const std::vector<std::string> names = LeaderBoardScript::GetNames(51);
        // A set drops duplicates, so equal sizes mean that no name came up twice on this board.
        ASSERT_EQ(std::set<std::string>(names.begin(), names.end()).size(), names.size());
        // A draw that could not reach the end of the list would leave this count at 0. An even one
        // gives about 5100 / 51 = 100 with a standard deviation near 10, so the tolerance of 35 is
        // wide enough for chance.
        lastDrawnFirst += names.front() == "埃门" ? 1 : 0;
    }
    // Evenly drawn, the last nickname leads about once in 51 boards.
    EXPECT_NEAR(lastDrawnFirst, Draws / 51, 35);
}

// The authored board over the game's own seeded players.
class LeaderBoardShow : public testing::DataDirectoryTest {
protected:
    void SetUp() override {
        DataDirectoryTest::SetUp();
        // The player store is added before the board is instantiated, and so before any Show can
        // ask for rows.
        Node::Create("LocalDB").Add<LocalDB>();
        Content::AddFile("Test/Board.json", R"({"Canvas": {}, "UiRect": {}, "children": [
            {"name": "Board", "extends": "UI/Rewards/LeaderBoard"}]})");
        Node& root = Template("Test/Board").Instantiate();
        board = &root.FindChild("Board")->Get<LeaderBoardScript>();
        RunFrames(1);
    }

    std::string MyScore() const { return board->MyCell()->ScoreLabel()->GetText(); }

    LeaderBoardScript* board = nullptr;
};

TEST_F(LeaderBoardShow, AGainWithoutANewRankStillEndsOnTheNewScore) {
    // A gain of one point gives (ln 2 - 1) * 0.7, which is below zero, so the show has no length.
    // The final score still has to be written even though there is no time to count up to it.
    board->Show(3000, 3001, nullptr, nullptr);
    ASSERT_EQ(board->steps, 0) << "no seeded player sits between the two scores";
    RunFrames(60);
    EXPECT_EQ(MyScore(), "3,001");
    EXPECT_EQ(board->MyCell()->ranking(), board->toRank);
}

TEST_F(LeaderBoardShow, TheRowClimbsPastThePlayersItBeats) {
    board->Show(3000, 3900, nullptr, nullptr);
    EXPECT_GT(board->steps, 0);
    // A better rank is a smaller number, hence from minus to.
    EXPECT_EQ(board->steps, board->fromRank - board->toRank);
    // Ten seconds of frames outlast the longest show, which is limited to nine.
    RunFrames(60 * 10);
    EXPECT_EQ(MyScore(), "3,900");
    EXPECT_EQ(board->MyCell()->ranking(), board->toRank);
    // The rows' rectangle is what is drawn: its node's own position isn't.
    ASSERT_NE(board->Parent()->Find<UiRect>(), nullptr);
    // The rows shift down by 28 for each rank climbed: three ranks would put y at -84.
    EXPECT_FLOAT_EQ(board->Parent()->Find<UiRect>()->Position().y, -28.f * static_cast<float>(board->steps));
}

TEST_F(LeaderBoardShow, TheEndCelebratesARankGainedAndNudgesANamelessPlayer) {
    struct Case {
        int levelIndex;
        const char* name;
        int to;
        const char* edit;
        bool stars;
    };
    Node& party = *board->GetNode().FindChild("BoardContainer/RowParty");
    const Animator& edit =
        board->GetNode().FindChild("BoardContainer/BoardWindow/MyRow/EditName")->Get<Animator>();
    const Animator& row = board->MyCell()->GetNode().Get<Animator>();
    // The first case has everything: a rank gained and no name at level index 11. The others
    // change one thing at a time: a name or level index 10 leaves the edit button idle, and a gain
    // too small for a new rank brings no stars. The row bounces in all four.
    for (const Case& c : {Case{11, "", 3900, "Alert", true},
                          {11, "Bob", 3900, "Idle", true},
                          {10, "", 3900, "Idle", true},
                          {11, "", 3001, "Alert", false}}) {
        KvPlayerData::levelIndex(c.levelIndex);
        KvPlayerData::username(c.name);
        board->Hide();
        // Stars left from the case before would count as stars of this one, so they are destroyed
        // and a frame is run before the next Show.
        for (Node* star : party.Children())
            star->Destroy();
        RunFrames(1);
        board->Show(3000, c.to, nullptr, nullptr);
        // Latched during the run, because a look after the last frame could miss stars or a bounce
        // that had already ended.
        bool stars = false;
        bool bounced = false;
        for (int frame = 0; frame < 60 * 10; ++frame) {
            RunFrames(1);
            stars = stars || !party.Children().empty();
            bounced = bounced || row.IsInState("Bounce");
        }
        const std::string what = std::to_string(c.levelIndex) + " '" + c.name + "' " + std::to_string(c.to);
        EXPECT_EQ(edit.CurrentState(), c.edit) << what;
        EXPECT_EQ(stars, c.stars) << what;
        EXPECT_TRUE(bounced) << what;
    }
}

// The burst of a rank gained rings out only while the settings' sound is on; its stars fly either way.
TEST_F(LeaderBoardShow, TheBurstRingsOnlyWithSoundOn) {
    Preferences::SetInt(SettingsView::SoundKey, 0);
    SettingsView& settings = Node::Create("Settings").Add<SettingsView>();
    Node& party = *board->GetNode().FindChild("BoardContainer/RowParty");
    const AudioSource& sound = party.Get<AudioSource>();
    // The silent round comes first, so a sound still playing from the loud one can't be taken for
    // its own.
    for (const bool on : {false, true}) {
        settings.SetSoundOn(on);
        board->Hide();
        RunFrames(1);
        board->Show(3000, 3900, nullptr, nullptr);
        bool stars = false, rang = false;
        for (int frame = 0; frame < 60 * 10; ++frame) {
            RunFrames(1);
            stars = stars || !party.Children().empty();
            rang = rang || sound.IsPlaying();
        }
        EXPECT_TRUE(stars) << on;
        EXPECT_EQ(rang, on);
    }
}

TEST_F(LeaderBoardShow, OfflineTheBoardShowsNoRows) {
    // Although the seeded players are stored locally, an unreachable network leaves the board
    // without rows and hides the player's row as well.
    device->SetReachable(false);
    board->Show(3000, 3900, nullptr, nullptr);
    EXPECT_TRUE(board->Parent()->Children().empty());
    EXPECT_FALSE(board->MyCell()->GetNode().IsActive());
}

} // namespace
} // namespace fortsack

namespace fortsack {
namespace {

// Reads the score back from the label, leaving out the thousands separators: "3,900" becomes 3900.
// A label without digits makes std::stoi throw.
int Score(const LeaderboardCell& cell) {
    std::string digits;
    for (char c : cell.ScoreLabel()->GetText())
        if (c >= '0' && c <= '9')
            digits += c;
    return std::stoi(digits);
}

// After the climb the rows the new score beats lie below the player's row and the others above it, and no
// two rows show one rank, also for a new player below every seeded player.
TEST_F(LeaderBoardShow, AfterTheClimbEveryRowSitsOnTheSideItsScorePutsIt) {
    struct Case {
        int from, to;
    };
    for (const Case c : {Case{3000, 3900}, Case{0, 90}, Case{0, 0}, Case{1, 400}}) {
        SCOPED_TRACE(::testing::Message() << c.from << " to " << c.to);
        board->Show(c.from, c.to, nullptr, nullptr);
        RunFrames(60 * 10);
        // Starts with the player's own rank, so a row that shares it is caught by the same insert
        // that catches two equal rows.
        std::set<int> ranks{board->MyCell()->ranking()};
        int rows = 0;
        for (Node* child : board->Parent()->Children()) {
            const LeaderboardCell* cell = child->Find<LeaderboardCell>();
            if (!cell)
                continue;
            ++rows;
            // A new score of 0 is compared as 1, so a row of 1 point counts as beaten. The
            // comparison is strict: a row with the same score as the player belongs below.
            EXPECT_EQ(cell->over, Score(*cell) > std::max(c.to, 1)) << "a row of " << Score(*cell);
            EXPECT_TRUE(ranks.insert(cell->ranking()).second) << "rank " << cell->ranking() << " twice";
        }
        // Without any rows the checks in the loop would pass unseen.
        EXPECT_GT(rows, 0);
    }
}

} // namespace
} // namespace fortsack
