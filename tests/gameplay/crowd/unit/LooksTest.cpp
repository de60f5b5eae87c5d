/*
 * Checks what units wear and how they move, sound and bleed. The choice of weapon and armour tiers
 * is tested as plain functions of the level; the other tests dress real units through Setup or by
 * spawning them, then look at which pieces are active, which materials they carry and which parts
 * listen to the unit's GuyAnimator. Looks and bursts are pooled, so several tests also follow an
 * object through its return and reuse. Motion is judged by stepping frames and comparing local
 * scales, positions or rotations.
 */
#include "app/KvGameGlobals.h"
#include "app/KvPlayerData.h"
#include "app/quality/OptimizeFPS.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scene.h"
#include "gameplay/crowd/unit/AppearanceScript.h"
#include "gameplay/crowd/unit/Blood.h"
#include "gameplay/crowd/unit/CuteBossScript.h"
#include "gameplay/crowd/unit/GuyAnimator.h"
#include "gameplay/crowd/unit/GuySoundScript.h"
#include "gameplay/crowd/unit/LookMotion.h"
#include "gameplay/crowd/unit/UnitWorld.h"
#include "gameplay/level/ThemeManager.h"

#include <gmock/gmock.h>

namespace fortsack {
namespace {

using ::testing::ElementsAre;
using testing::RunFrames;

class Looks : public testing::UnitWorld {
protected:
    // An empty reference counts as not shown, and so does an active piece under an inactive
    // parent.
    static bool Shown(const Ref<MeshRenderer>& piece) {
        return piece && piece->GetNode().IsActiveInHierarchy();
    }
};

TEST(LookChoice, WeaponsAndTiersFollowTheLevels) {
    const struct {
        int level, count, weapon, material;
    } weapons[] = {{14, 12, 2, 1}, {59, 12, 11, 4}, {80, 12, 11, 4}, {0, 4, 0, 0}, {3, 0, -1, 0}};
    // The level modulo the weapon count picks the weapon and the quotient picks its colour: 14
    // with 12 weapons is weapon 2, colour 1. Level 80 gives the same as 59, so levels are capped
    // there, and with no weapons the index is -1, which must not be used on the list.
    for (const auto& each : weapons) {
        const auto choice = AppearanceScript::ChooseWeapon(each.level, each.count);
        EXPECT_EQ(choice.weapon, each.weapon) << each.level;
        EXPECT_EQ(choice.material, each.material) << each.level;
    }
    EXPECT_EQ(AppearanceScript::ChooseWeapon(14, 12, true).weapon, 2) << "the other cohort";
    // Only the colour differs between the cohorts here: weapon 2 stays, while colour 1 becomes 4.
    EXPECT_EQ(AppearanceScript::ChooseWeapon(14, 12, true).material, 4);
    EXPECT_EQ(AppearanceScript::ChooseWeapon(59, 12, true).weapon, 11);
    const struct {
        int defense;
        bool good;
        int armor, helmet, shield;
    } tiers[] = {{0, true, 0, 0, 0},
                 {4, true, 2, 1, 1},
                 {20, false, 2, 1, 1},
                 {60, false, 4, 4, 4},
                 {90, true, 20, 20, 20}};
    // Defence is dealt out in turn to armour, helmet and shield, so 4 gives 2, 1, 1, and 90 is
    // capped at 60, which gives 20 each. The enemy rows fit a fifth of the defence: 20 counts as
    // 4, and 60 as 12, or 4 each.
    for (const auto& each : tiers) {
        const auto tier = AppearanceScript::ChooseTiers(each.defense, each.good);
        EXPECT_EQ(tier.armor, each.armor) << each.defense;
        EXPECT_EQ(tier.helmet, each.helmet) << each.defense;
        EXPECT_EQ(tier.shield, each.shield) << each.defense;
    }
}

TEST_F(Looks, DressingShowsOnePieceOfEachTierAndClampsColours) {
    GuyController& guy = Good({0, 0, 0});
    AppearanceScript& look = *guy.currentAppearance;
    look.Setup(5, 4, true, false);
    EXPECT_TRUE(Shown(look.weapons[1])) << "5 modulo 4 weapons";
    EXPECT_EQ(look.ActiveWeapon.Get(), look.weapons[1].Get());
    EXPECT_TRUE(Shown(look.armor1));
    EXPECT_EQ(look.armor1->material, look.materials[1]) << "armour tier 2 wears the second colour";
    EXPECT_TRUE(Shown(look.helmet1));
    EXPECT_TRUE(Shown(look.shield1));
    EXPECT_FALSE(Shown(look.armor2));

    // The top levels ask for colours beyond the list; the last one is worn.
    look.Setup(59, 60, true, false);
    // Defence 60 makes tier 20 and brings out the fourth armour. Attack 59 with 4 weapons is
    // weapon 3 with colour 14, which is past the list and so falls back to its last entry.
    EXPECT_TRUE(Shown(look.armor4));
    EXPECT_EQ(look.armor4->material, look.materials.back());
    EXPECT_EQ(look.weaponParts[3]->material, look.materials.back());
    EXPECT_FALSE(Shown(look.weapons[1])) << "every dressing starts bare";
}

TEST_F(Looks, AnEnemyWearsTheLevelsItIsGivenAfterItsReset) {
    KvPlayerData::defense(30);
    // Defence 30 counts as 6 for an enemy, two tiers of each piece, so the helmet appears only if
    // SetLevels dresses the unit again after the reset.
    GuyController& bad = Bad({0, 5, 0}); // reset first, levelled after, as zones do it
    EXPECT_TRUE(Shown(bad.currentAppearance->helmet1));
    KvPlayerData::defense(1);
}

TEST_F(Looks, AnUpgradedPiecePops) {
    GuyController& guy = Good({0, 0, 0});
    AppearanceScript& look = *guy.currentAppearance;
    // Taken before the upgrade as the size to return to. It is the piece's local scale, so a pop
    // of the whole unit does not disturb it.
    const float rest = look.armor1->GetNode().LocalScale().x;
    look.UpgradedDefense = true;
    look.Setup(1, 7, true, false); // 7 modulo 3 is 1: the armour
    RunFrames(3);
    EXPECT_GT(look.armor1->GetNode().LocalScale().x, rest);
    EXPECT_FALSE(look.UpgradedDefense);
    RunFrames(30);
    EXPECT_FLOAT_EQ(look.armor1->GetNode().LocalScale().x, rest);
}

TEST_F(Looks, APooledLookFollowsTheUnitThatWearsItNow) {
    GuyController& first = Good({0, 0, 0});
    AppearanceScript* look = first.currentAppearance;
    RotateGuy* rotate = look->GetNode().Find<RotateGuy>();
    ASSERT_NE(rotate, nullptr);
    GuyController& second = Good({1, 0, 0});
    // Units and looks are parked and taken out again separately, so the two units may swap looks.
    // A look that changes hands has to leave its former unit's OnAnimationUpdate and join the new
    // one's.
    level->RemoveGuy(first);
    GuyController& third = Good({2, 0, 0});
    ASSERT_EQ(&third, &first) << "the parked unit again";
    level->RemoveGuy(second);
    GuyController* fourth = level->AddGoodGuy({3, 0, 0}, GoodGuyType::GoodGuy);
    ASSERT_EQ(fourth, &second);
    // Each has the other's look now, or its own again; whichever it wears, it drives it.
    for (GuyController* guy : {&third, fourth}) {
        RotateGuy* worn = guy->currentAppearance->GetNode().Find<RotateGuy>();
        EXPECT_TRUE(guy->GetNode().Get<GuyAnimator>().OnAnimationUpdate.Has(worn));
    }
    // Picks the unit that does not wear the first look. If that look's RotateGuy were still in its
    // event, one unit would be moving a body that another one wears.
    GuyController& other = third.currentAppearance.Get() == look ? *fourth : third;
    EXPECT_FALSE(other.GetNode().Get<GuyAnimator>().OnAnimationUpdate.Has(rotate));
}

TEST_F(Looks, TheLowestQualityThinsOutTheAnimationOfABigCrowd) {
    EXPECT_FLOAT_EQ(QualityUpdateRate(), 1);
    // A quality manager that has measured a slow machine, before it starts applying anything.
    Node& manager = Node::Create("quality");
    manager.SetActive(false);
    OptimizeFPS& optimizer = manager.Add<OptimizeFPS>();
    OptimizeFPS::instance = &optimizer;
    optimizer.quality = OptimizeFPS::Quality::Low;
    EXPECT_FLOAT_EQ(QualityUpdateRate(), 0.25f);
    int skipped = 0;
    for (int i = 0; i < 1000; ++i)
        skipped += SkipsEvent(QualityUpdateRate());
    // A rate of 0.25 skips three events in four, 750 of 1000. With independent draws the standard
    // deviation is about 14, so a margin of 60 leaves little room for a chance failure.
    EXPECT_NEAR(skipped, 750, 60);

    // The crowd has to stand before the late unit is spawned, as it is the late unit's parts that
    // are checked for being left out.
    for (int i = 0; i < 150; ++i)
        Good({-2.5f + 0.03f * i, 0, 0});
    GuyController& late = Good({0, 1, 0});
    const Oscillator* arm = late.currentAppearance->GetNode().FindInChildren<Oscillator>();
    ASSERT_NE(arm, nullptr);
    EXPECT_FALSE(late.GetNode().Get<GuyAnimator>().OnAnimationUpdate.Has(arm)) << "it sways on its own";
    EXPECT_TRUE(late.GetNode().Get<GuyAnimator>().OnAnimationUpdate.Has(
        late.currentAppearance->GetNode().Find<RotateGuy>()))
        << "but still hops";
}

TEST_F(Looks, FiguresThatAreNoUnitsWearTheCrowdsBodyAndMoveItThemselves) {
    const auto worn = [](Node& figure) {
        Node* cute = figure.FindChild("Cute");
        Node* boxy = figure.FindChild("Boxy");
        EXPECT_NE(cute->IsActive(), boxy->IsActive()) << figure.name << " wears one body";
        EXPECT_EQ(cute->IsActive(), KvGameGlobals::cuteBody) << "the crowd's body style";
        return cute->IsActive() ? cute : boxy;
    };
    Node& sentry = Content::LoadTemplate("Level/Scenery/Sentry").Clone();
    Node& spectator = Content::LoadTemplate("Level/Scenery/Spectator").Clone();
    Node& runner = Content::LoadTemplate("Level/Scenery/Runner").Clone();
    Node& jogger = *runner.FindChild("Jogger");
    // The figures are given one frame before their bodies are looked at, and the starting position
    // and facing are taken after it.
    RunFrames(1);
    worn(sentry);
    Node& cheering = *worn(spectator);
    Node& jogging = *worn(jogger);

    const Vec3 start = jogger.Position();
    const Quat facing = jogging.LocalRotation();
    // Up is towards negative z here, so the highest point is the smallest value; that is why these
    // are gathered with std::min and compared with negative limits.
    float highestCheer = 0, highestStride = 0;
    for (int frame = 0; frame < 3 * 60; ++frame) {
        RunFrames(1);
        highestCheer = std::min(highestCheer, cheering.LocalPosition().z);
        highestStride = std::min(highestStride, jogging.LocalPosition().z);
    }
    EXPECT_LT(highestCheer, -0.1f) << "the spectator hops";
    EXPECT_GT(Length(jogger.Position() - start), 1) << "the jogger runs after his marker";
    EXPECT_LT(highestStride, -0.05f) << "and hops as he runs";
    EXPECT_NE(jogging.LocalRotation(), facing) << "and faces the way he runs";
}

TEST_F(Looks, TheBossSwingsByThemeAndItsClipEndsTheSwing) {
    using V = std::vector<std::string_view>;
    EXPECT_EQ(CuteBossScript::AttackChoices(ThemeType::Viking),
              (V{"Slash", "SlashJump", "SlashCrouch", "Slash360"}));
    EXPECT_EQ(CuteBossScript::AttackChoices(ThemeType::Golden), (V{"Slash"}));

    GuyController& boss = Boss({0, 5, 0});
    ASSERT_NE(boss.cuteBoss.Get(), nullptr);
    RunFrames(1);
    boss.cuteBoss->Attack();
    EXPECT_TRUE(boss.cuteBoss->attacking);
    // After 20 frames the swing is still on and after 60 it is over, so a clip of a different
    // length may need other counts.
    RunFrames(20);
    EXPECT_TRUE(boss.cuteBoss->attacking) << "one shove per swing";
    RunFrames(40);
    EXPECT_FALSE(boss.cuteBoss->attacking) << "the swing's clip said it is done";
}

TEST_F(Looks, AChargeShoutEndsWithASingleClip) {
    Node& node = Node::Create("Voice");
    AudioSource& source = node.Add<AudioSource>();
    GuySoundScript& voice = node.Add<GuySoundScript>();
    voice.voiceSource = &source;
    const auto clip = std::make_shared<AudioClip>();
    voice.chargeClips = {clip};
    // The only clip to choose is already the one in the source. A choice that kept drawing until
    // it found a different clip would never return.
    source.clip = clip;
    voice.Charge();
    EXPECT_EQ(source.clip, clip);

    const auto other = std::make_shared<AudioClip>();
    voice.chargeClips = {clip, other};
    // Silences the first shout so that the second call does not come while it is still playing.
    source.Stop();
    voice.Charge();
    EXPECT_EQ(source.clip, other) << "never the same shout twice";
}

TEST_F(Looks, DeathsLeavePaintAndABurstThatGoesBackOnce) {
    GuyController& bad = Bad({0, 5, 0});
    bad.Die(false, false);
    const auto splats = Scenes::Active().Root().AllInChildren<BloodSplat>();
    ASSERT_EQ(splats.size(), 1u);
    EXPECT_EQ(splats[0]->GetNode().Parent(), world->bushParentNode.Get());
    const auto bursts = Scenes::Active().Root().AllInChildren<BloodBurst>();
    ASSERT_EQ(bursts.size(), 1u);
    BloodBurst& burst = *bursts[0];
    EXPECT_TRUE(burst.IsLive());
    burst.GetNode().SetActive(false);
    EXPECT_FALSE(burst.IsLive());
    // Switching the burst on and off again gives it a second chance to return itself. Were it
    // parked twice, the pool would hand the same node to two users, which the two requests below
    // would show.
    burst.GetNode().SetActive(true);
    burst.GetNode().SetActive(false);
    Node& again = *PrefabManager::instance->GetPooledInstance(std::string(BloodBurst::PoolName));
    EXPECT_EQ(&again, &burst.GetNode());
    EXPECT_EQ(PrefabManager::instance->GetPooledInstance(std::string(BloodBurst::PoolName)) == &again, false)
        << "it went back once, so the pool hands it out once";
}

} // namespace
} // namespace fortsack
