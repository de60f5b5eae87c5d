/*
 * Simulates the end of a level frame by frame and checks who wins, what is paid and where the
 * units come to stand. The first tests play a whole battle zone: the level-end manager is
 * initialised, then the zone, then units are placed below it, and frames run until the manager
 * reports completion. The later ones clone a single floor at height 6 and send units onto it, so
 * that its spots, colours and spreading can be watched without a battle. Positions are fixed or
 * drawn from a fixed seed.
 */
#include "app/KvGameGlobals.h"
#include "app/KvPlayerData.h"
#include "engine/Frames.h"
#include "engine/device/Device.h"
#include "engine/math/Random.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/WorldText.h"
#include "gameplay/crowd/battle/BattleWorld.h"
#include "gameplay/crowd/ending/CoinMultiplier.h"
#include "gameplay/crowd/ending/LevelEndManager.h"
#include "gameplay/crowd/ending/PyramidBaseScript.h"
#include "gameplay/crowd/ending/PyramidTarget.h"
#include "sdk/SdkSettings.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>

namespace fortsack {
namespace {

using testing::RunFrames;

class Staircase : public testing::BattleWorld {
protected:
    /// Runs until the level is won, for at most that long; the seconds it took, or -1.
    static float RunUntilCompleted(float seconds) {
        // A caller that expects more than 0 also relies on the level not being won yet: a level
        // already won returns 0, since the flag is read before the first frame is run.
        LevelEndManager& end = *LevelEndManager::instance;
        for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
            if (end.levelCompleted)
                return static_cast<float>(frame) / 60;
            RunFrames(1);
        }
        return -1;
    }

    /// A crowd below the zone, running up the track.
    void Crowd(int count, float y) {
        // Reseeding here gives the same crowd however many random numbers were drawn before.
        // Crowd(60, 12) puts its units between heights 9 and 12.
        Random::Seed(5);
        for (int i = 0; i < count; ++i)
            Good({Random::Range(-2.4f, 2.4f), Random::Range(y - 3, y), 0});
    }
};

TEST_F(Staircase, TheCrowdConquersTheFortAndFinishesOnTheStairs) {
    BattleZone& zone = Zone();
    LevelEndManager::instance->Init();
    zone.Init(BattleZoneInfo{.EnemyCount = 12});
    Crowd(60, 12);
    // The steps' numbers stay hidden behind the fort while it stands, and come up once it has fallen.
    const auto stepNumbers = [&] {
        // Collected afresh on each call, so the same lambda reads the opacity before the battle
        // and again after it. Other labels in the zone are left out by their node's name.
        std::vector<float> shown;
        for (const WorldText* label : zone.GetNode().AllInChildren<WorldText>())
            if (label->GetNode().name == "Reward")
                shown.push_back(label->GetColor().a);
        return shown;
    };
    RunFrames(2);
    // Without this the loops over the numbers would pass on an empty list and prove nothing.
    ASSERT_FALSE(stepNumbers().empty());
    for (const float shown : stepNumbers())
        EXPECT_EQ(shown, 0);

    const float seconds = RunUntilCompleted(60);
    EXPECT_TRUE(zone.Conquered()) << zone.RemainingBadGuys() << " enemies left";
    for (const float shown : stepNumbers())
        EXPECT_GT(shown, 0);
    EXPECT_TRUE(LevelEndManager::instance->levelEndEntered);
    EXPECT_GT(seconds, 0) << "the finish reports completion";

    // The highest step reached pays: its reward, not a sum.
    int highest = 0;
    // The expected pay is worked out per unlocked step and rounded down before the largest is
    // kept. With a base reward of 50, steps of 1.2 and 1.5 give 60 and 75, so 75 is expected, not
    // 135.
    for (const CoinMultiplier* step : zone.GetNode().AllInChildren<CoinMultiplier>())
        if (step->Unlocked())
            highest = std::max(highest, static_cast<int>(std::floor(
                                            step->newBalancingMultiplyer *
                                            static_cast<float>(KvGameGlobals::GetNewBalancingEndReward(
                                                KvPlayerData::levelNumber())))));
    // Guards the next check, which would also hold if no step had been reached and no coin paid.
    EXPECT_GT(highest, 0) << "the crowd reached a step";
    EXPECT_EQ(KvPlayerData::collectedCoins(), highest);
}

TEST_F(Staircase, TheCrowdBeatsTheBossAndFinishes) {
    BattleZone& zone = Zone();
    LevelEndManager::instance->Init();
    zone.Init(BattleZoneInfo{.EnemyCount = 20, .IsBossLevel = true});
    Crowd(60, 12);
    // 60 simulated seconds are 3600 frames at most; running out returns -1 and fails here.
    EXPECT_GT(RunUntilCompleted(60), 0);
    EXPECT_TRUE(zone.Conquered());
}

TEST_F(Staircase, InTheMultiplyingCohortTheHighestStepSetsTheMultiplier) {
    SdkSettings settings;
    settings.cohort = "Counter187";
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before the zone is asked for.
    std::ofstream(Device::Get().DataDirectory() + SdkSettings::FileName) << settings.Write();
    BattleZone& zone = Zone();
    LevelEndManager::instance->Init();
    zone.Init(BattleZoneInfo{});
    Crowd(40, 12);
    ASSERT_GT(RunUntilCompleted(60), 0);

    // Here the steps are compared by their whole multiplier, not by the coins they would pay as in
    // the fort test.
    int highest = 0;
    for (const CoinMultiplier* step : zone.GetNode().AllInChildren<CoinMultiplier>())
        if (step->Unlocked())
            highest = std::max(highest, step->Multiplier());
    // A multiplier of 1 would not show that climbing changes anything, so the crowd has to get
    // beyond it.
    EXPECT_GT(highest, 1) << "the crowd climbed past the first step";
    EXPECT_EQ(CoinManager::instance->multiplier, highest);
    EXPECT_EQ(KvPlayerData::collectedCoins(), 0) << "the steps multiply the coins instead of paying";
    const auto* label =
        zone.GetNode().FindChild("Ending/Stairs/Floor3/RewardAnchor/Reward")->Find<WorldText>();
    EXPECT_EQ(label->GetText(), "x3");
}

TEST_F(Staircase, TheFirstUnitOverTheFinalLineWinsAtOnce) {
    BattleZone& zone = Zone();
    LevelEndManager::instance->Init();
    zone.Init(BattleZoneInfo{});
    Crowd(20, 12);
    // One soldier is already past the chest's steps, right below the final line.
    GuyController& runner = Good({0, 20 + 5.8f + 6.4f, 0});
    // Twenty frames are a third of a second. The crowd starts some 20 units below the runner at
    // 32.2, so the win has to come from the runner and not from the others arriving.
    RunFrames(20);
    EXPECT_TRUE(LevelEndManager::instance->levelCompleted);
    EXPECT_FALSE(runner.IsDead());
}

TEST_F(Staircase, RestingUnitsFinishAfterTheWaitAndAMovingOneRestartsIt) {
    BattleZone& zone = Zone();
    LevelEndManager& end = *LevelEndManager::instance;
    end.Init();
    zone.Init(BattleZoneInfo{});
    std::vector<GuyController*> units;
    for (int i = 0; i < 6; ++i)
        units.push_back(&Good({-1.5f + 0.6f * static_cast<float>(i), 12, 0}));
    // Stops as soon as the wait has counted half a second, which leaves it under way but
    // unfinished; 40 seconds is the limit for everyone to climb and settle.
    for (int frame = 0; frame < 40 * 60 && end.secondsPassed < 0.5f; ++frame)
        RunFrames(1);
    ASSERT_GE(end.secondsPassed, 0.5f) << "everyone came to rest";
    // Had the level already ended, pushing a unit could no longer show the wait starting over.
    ASSERT_FALSE(end.levelCompleted);

    units[0]->GetRigidbody()->SetVelocity({3, 0});
    // Five frames are about 0.083 seconds, so the count stays below 0.1 even if it starts again at
    // once after the reset. Without a reset it would be 0.5 or more.
    RunFrames(5);
    EXPECT_LT(end.secondsPassed, 0.1f) << "one moving unit restarts the wait";
    EXPECT_GT(RunUntilCompleted(10), 0);
}

// The floor's marked step follows the step's colour: the floor's own colour, a white flash as the first
// soldier unlocks it, then the floor's colour again.
TEST_F(Staircase, TheMarkedStepTakesItsFloorsColourAndFlashesWhenUnlocked) {
    Node& floor = Content::LoadTemplate("Level/Ending/Floor").Clone(nullptr, {0, 6, 0});
    RunFrames(1);
    const MeshRenderer& step = floor.FindChild("Step")->Get<MeshRenderer>();
    // A copy, while the step above is held by reference: the later comparisons set the step's
    // current colour against the one it began with.
    const Color own = floor.Get<PyramidBaseScript>().sourceColor;
    // The flash is white, so a white floor would hide it from the comparison below.
    EXPECT_NE(own, Color(1, 1, 1, 1)) << "the theme gives the floor a colour";
    EXPECT_EQ(step.color, own);
    Good({0, 4.8f, 0});
    bool flashed = false;
    for (int frame = 0; frame < 60; ++frame) {
        RunFrames(1);
        // Latched over the frames, because the flash is over again before the loop has to end.
        flashed = flashed || step.color != own;
    }
    EXPECT_TRUE(flashed) << "the step flashed as it unlocked";
    RunFrames(60);
    EXPECT_EQ(step.color, own) << "and took the floor's colour again";
    floor.Destroy();
}

TEST_F(Staircase, AFloorFillsItsSpotsInOrderAndSharesTheLast) {
    Node& floor = Content::LoadTemplate("Level/Ending/Floor").Clone(nullptr, {0, 6, 0});
    PyramidBaseScript& base = floor.Get<PyramidBaseScript>();
    ASSERT_EQ(base.targetList.size(), 5u);
    std::vector<GuyController*> units;
    for (int i = 0; i < 7; ++i) {
        // Units come a third of a second apart, from x -2 to 1.6, so that the order of arrival is
        // known and the first four can be told from the rest.
        units.push_back(&Good({-2.f + 0.6f * static_cast<float>(i), 4.5f, 0}));
        RunFrames(20);
    }
    ASSERT_EQ(base.targetList.size(), 1u) << "only the shared last spot stays";
    // Taken from the floor's nodes rather than from the target list, which has by now dropped the
    // four spots to be checked.
    const std::vector<PyramidTarget*> spots = floor.AllInChildren<PyramidTarget>();
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(spots[static_cast<std::size_t>(i)]->taken) << "spot " << i << " holds the first arrivals";
    RunFrames(120);
    // Those sent to the last spot climb onto the step there and run on to the next floor.
    int standing = 0, passed = 0;
    // A unit in another state, or running but not yet above 6.5, is counted in neither group, so 4
    // and 3 together also prove that none of the seven was lost or stuck.
    for (GuyController* unit : units) {
        if (unit->state == GuyState::Climbing)
            ++standing;
        else if (unit->state == GuyState::Running && unit->GetNode().Position().y > 6.5f)
            ++passed;
    }
    EXPECT_EQ(standing, 4);
    EXPECT_EQ(passed, 3);
}

// The top floor keeps everyone after its first four on its last spot, spread over the step rather than in
// one heap.
TEST_F(Staircase, TheTopFloorSpreadsTheRestOverItsStep) {
    // Extends the game's own floor and overrides only the values given here, so the rest of its
    // layout stays what the other floor tests use.
    Content::AddFile("Tests/TopFloor.json", R"({"extends": "Level/Ending/Floor",
        "with": {"passTag": "Untagged", "passY": 0.05, "spread": [1.8, 0.3]}})");
    Node& floor = Content::LoadTemplate("Tests/TopFloor").Clone(nullptr, {0, 6, 0});
    std::vector<GuyController*> units;
    for (int i = 0; i < 16; ++i) {
        units.push_back(&Good({-2.f + 0.25f * static_cast<float>(i), 4.5f, 0}));
        RunFrames(10);
    }
    RunFrames(180);
    // Both start at 0, the floor's own x, so the width measured always includes the middle of the
    // step.
    float left = 0, right = 0;
    // The first four have spots of their own and would widen the result; only those sharing the
    // last spot are measured.
    for (std::size_t i = 4; i < units.size(); ++i) {
        const Vec3 at = units[i]->GetNode().Position();
        left = std::min(left, at.x);
        right = std::max(right, at.x);
        // The band runs from 5.6 to 6.5, so a unit that fell off the step fails, and so does one
        // that ran on above it.
        EXPECT_NEAR(at.y, 6.05f, 0.45f) << "unit " << i << " stands on the step";
    }
    EXPECT_GT(right - left, 1.5f) << "the rest stand along the step";
    floor.Destroy();
}

TEST_F(Staircase, AKnightTakesTheFirstSpotAndTheFloorKeepsOnlyItsLast) {
    Node& floor = Content::LoadTemplate("Level/Ending/Floor").Clone(nullptr, {0, 6, 0});
    PyramidBaseScript& base = floor.Get<PyramidBaseScript>();
    // Remembered before the knight arrives, to prove that the one spot left over is the original
    // last one and not just some spot.
    const PyramidTarget* last = base.targetList.back();
    GuyController& knight = Good({0, 4.8f, 0}, GoodGuyType::LargeKnight);
    for (int frame = 0; frame < 240 && base.targetList.size() > 1; ++frame)
        RunFrames(1);
    ASSERT_EQ(base.targetList.size(), 1u);
    EXPECT_EQ(base.targetList.back().Get(), last);
    float nearest = 100;
    for (int frame = 0; frame < 120; ++frame) {
        RunFrames(1);
        // The closest approach over two seconds is kept, so the knight need not be standing on the
        // spot when the loop ends. Depth is left out of the distance.
        nearest = std::min(
            nearest, Length(Vec2(knight.GetNode().Position() - base.firstTarget->GetNode().Position())));
    }
    EXPECT_LT(nearest, 0.6f) << "the knight went to the first spot";
}

// Each knight is tracked against each of the four places, then assigned the place it came nearest
// to. That needs no assumption about which knight gets which place, only that no two share one.
TEST_F(Staircase, KnightsThatFollowTheFirstLineUpBesideItInsteadOfPilingOnIt) {
    Node& floor = Content::LoadTemplate("Level/Ending/Floor").Clone(nullptr, {0, 6, 0});
    const PyramidBaseScript& base = floor.Get<PyramidBaseScript>();
    constexpr std::size_t Knights = 4;
    std::vector<GuyController*> knights;
    for (std::size_t i = 0; i < Knights; ++i)
        knights.push_back(&Good({-1.5f + static_cast<float>(i), 4.8f, 0}, GoodGuyType::LargeKnight));
    // How near each knight came to each place beside the first spot.
    std::vector<std::vector<float>> nearest(Knights, std::vector<float>(Knights, 100));
    for (int frame = 0; frame < 240; ++frame) {
        RunFrames(1);
        // Read again each frame, so the distances hold even if the spot moves.
        const Vec3 first = base.firstTarget->GetNode().Position();
        for (std::size_t k = 0; k < Knights; ++k)
            for (std::size_t slot = 0; slot < Knights; ++slot)
                nearest[k][slot] = std::min(
                    nearest[k][slot], Length(Vec2(knights[k]->GetNode().Position() - first -
                                                  PyramidBaseScript::BigOneOffset(static_cast<int>(slot)))));
    }
    std::vector<std::size_t> reached;
    for (std::size_t k = 0; k < Knights; ++k) {
        const auto best = std::ranges::min_element(nearest[k]);
        EXPECT_LT(*best, 0.6f) << "knight " << k << " went to a place beside the first spot";
        reached.push_back(static_cast<std::size_t>(best - nearest[k].begin()));
    }
    // Sorting brings equal places side by side, which is what adjacent_find looks for: 0, 2, 2, 3
    // would be caught at the 2, while 0, 1, 2, 3 passes.
    std::ranges::sort(reached);
    EXPECT_EQ(std::ranges::adjacent_find(reached), reached.end()) << "each knight has a place of its own";
    floor.Destroy();
}

} // namespace
} // namespace fortsack
