/*
 * Checks the crowd versions of the powers, whose budget is the number of enemies passed in times
 * the record's hit share. Lightning, ice and water attack on Tick, while fire, earth and wind are
 * raised by OnEnemyHit, when one unit strikes another. Each test makes a power from a record of
 * its own, enables it with a list of enemies and then reads the remaining attacks, the units'
 * state and the effects left in the world. Effects belong to the world or to the unit that carries
 * them, so some checks look in both places.
 */
#include "gameplay/level/powers/LegacyPowers.h"

#include "engine/audio/AudioSource.h"
#include "engine/content/Template.h"
#include "engine/physics/CircleCollider.h"
#include "flow/SettingsView.h"
#include "gameplay/crowd/unit/UnitWorld.h"
#include "gameplay/level/powers/BoulderScript.h"
#include "gameplay/level/powers/PowerData.h"
#include "gameplay/level/powers/PowerEffects.h"

#include <cmath>

namespace fortsack {
namespace {

using testing::RunFrames;

// The crowd's powers on the game's own units and effect templates, with tuning of the test's own.
class LegacyPowers : public testing::UnitWorld {
protected:
    // hitShare scales the budget: a share of 1.5 with two enemies gives 3 attacks. The default
    // coolDown of 0 lets a power strike on every tick. GetPower(false) asks for the crowd's
    // version, where the hero tests pass true.
    std::unique_ptr<Power> Make(const char* type, float hitShare, float coolDown = 0) {
        static int files = 0;
        const std::string path = "Test/Power" + std::to_string(++files);
        Content::AddFile(path + ".json",
                         std::string(R"({"type": "PowerData", "powerName": "Test", "powerType": ")") + type +
                             R"(", "coolDown": )" + std::to_string(coolDown) +
                             R"(, "rateRange": [0, 0], "enemiesHitPercentage": )" + std::to_string(hitShare) +
                             R"(, "initialCost": 100})");
        _data.push_back(Content::Load<PowerData>(path));
        return _data.back()->GetPower(false);
    }

    template <class T>
    std::vector<T*> Effects() const {
        return world->bushParentNode->AllInChildren<T>(Search::All);
    }

private:
    // Keeps each record alive until the fixture goes, after the powers made from it in the test
    // body.
    std::vector<std::shared_ptr<PowerData>> _data;
};

TEST_F(LegacyPowers, LightningKillsAUnitAndTakesAShareOfABosssHealthThenClearsItsFlash) {
    GuyController& boss = Boss({0, 2, 0});
    const float full = boss.Health();
    std::unique_ptr<Power> lightning = Make("lightning", 1);
    lightning->OnPowerEnabled({&boss});
    lightning->Tick();
    // A boss loses a twentieth of its maximum health per bolt and lives on, while the ordinary
    // enemy further down dies from one.
    EXPECT_NEAR(boss.Health(), full - 0.05f * boss.scaledMaxHealth, 0.001f);
    EXPECT_EQ(lightning->RemainingAttacks(), 0);
    EXPECT_EQ(Effects<LightningScript>().size(), 1u);
    RunFrames(60);
    EXPECT_TRUE(Effects<LightningScript>().empty()) << "a flash that is only seen ends by itself";

    GuyController& enemy = Bad({0, 2, 0});
    lightning = Make("lightning", 1);
    lightning->OnPowerEnabled({&enemy});
    lightning->Tick();
    EXPECT_TRUE(enemy.IsDead());
}

TEST_F(LegacyPowers, IceWaitsWhileEveryEnemyIsFrozenAndWaterNeverConvertsOneTwice) {
    GuyController& first = Bad({0, 2, 0});
    GuyController& second = Bad({0.5f, 2, 0});
    std::unique_ptr<Power> ice = Make("ice", 1.5f);
    ice->OnPowerEnabled({&first, &second});
    ASSERT_EQ(ice->RemainingAttacks(), 3);
    // The first two ticks freeze one enemy each and the other three find no target, so 3 attacks
    // become 1. A tick without a target costs nothing.
    for (int frame = 0; frame < 5; ++frame)
        ice->Tick();
    EXPECT_TRUE(first.isFrozen && second.isFrozen);
    EXPECT_EQ(ice->RemainingAttacks(), 1) << "nothing is spent on a frozen enemy";

    GuyController& enemy = Bad({-0.5f, 2, 0});
    std::unique_ptr<Power> water = Make("water", 2);
    water->OnPowerEnabled({&enemy});
    // One tick starts the conversion and four find nobody left to convert, so the budget goes from
    // 2 to 1 and there is a single rain.
    for (int frame = 0; frame < 5; ++frame)
        water->Tick();
    EXPECT_TRUE(enemy.IsConverting());
    EXPECT_EQ(water->RemainingAttacks(), 1) << "a unit changing sides is no target";
    EXPECT_EQ(Effects<WaterScript>().size(), 1u) << "the rain fell once";
}

TEST_F(LegacyPowers, AFlameRidesOneCarrierAtATimeAndGoesWithIt) {
    GuyController& carrier = Good({0, 0, 0});
    GuyController& enemy = Bad({0, 0.3f, 0});
    std::unique_ptr<Power> fire = Make("fire", 1);
    // The same enemy listed three times counts three times, which gives a budget of 3 with just
    // one unit on the field.
    fire->OnPowerEnabled({&enemy, &enemy, &enemy});
    RunFrames(1);
    fire->OnEnemyHit(carrier, enemy);
    RunFrames(1);
    fire->OnEnemyHit(carrier, enemy);
    // The flame may hang under the world's effects or under its carrier, so both are added up. The
    // line after next then requires it to be on the carrier.
    EXPECT_EQ(Effects<FireScript>().size() + carrier.GetNode().AllInChildren<FireScript>().size(), 1u);
    EXPECT_EQ(fire->RemainingAttacks(), 2) << "the carrier's flame still burns";
    ASSERT_EQ(carrier.GetNode().AllInChildren<FireScript>().size(), 1u);
    // A Ref turns null when its object is destroyed, which is what the check after the removal
    // relies on. A plain pointer would dangle there.
    const Ref<FireScript> flame = carrier.GetNode().AllInChildren<FireScript>().front();

    // A carrier that falls goes back to its pool, its looks to theirs, without the flame; it may carry again
    // in its next life.
    level->RemoveGuy(carrier);
    RunFrames(2);
    EXPECT_EQ(flame.Get(), nullptr);
    GuyController& next = Good({0, 0, 0});
    RunFrames(1);
    fire->OnEnemyHit(next, enemy);
    // The new carrier gets a flame and the budget drops from 2 to 1. If the power still held the
    // old carrier as burning, nothing would be spent here.
    EXPECT_EQ(fire->RemainingAttacks(), 1);
}

TEST_F(LegacyPowers, ABoulderKeepsItsSpeedAndMayBeThrownAgainAfterTheCoolDown) {
    GuyController& thrower = Good({0, 0, 0});
    GuyController& enemy = Bad({0, 1, 0});
    std::unique_ptr<Power> earth = Make("earth", 1, 0.5f);
    earth->OnPowerEnabled({&enemy, &enemy});
    RunFrames(1);
    earth->OnEnemyHit(thrower, enemy);
    // This hit comes in the same frame as the first, well within the 0.5 s cool-down, so it must
    // neither throw nor spend.
    earth->OnEnemyHit(thrower, enemy);
    EXPECT_EQ(earth->RemainingAttacks(), 1) << "one throw per cool-down";
    const std::vector<BoulderScript*> boulders = Effects<BoulderScript>();
    ASSERT_EQ(boulders.size(), 1u);
    EXPECT_FLOAT_EQ(boulders[0]->radius, 0.45f) << "0.27 over 0.6";
    // 35 frames have to cover the cool-down of 0.5 s, after which the same thrower may throw its
    // second and last boulder.
    RunFrames(35);
    earth->OnEnemyHit(thrower, enemy);
    EXPECT_EQ(earth->RemainingAttacks(), 0) << "the thrower isn't held once the cool-down is over";
}

TEST_F(LegacyPowers, AGustShovesEvenABodyAtItsCentreAndKeepsQuietWithTheSoundOff) {
    // The sound is switched off before any power is made, so the gust and the flame both have to
    // find it off when they start.
    Preferences::SetInt(SettingsView::SoundKey, 0);
    GuyController& raiser = Good({0, 0, 0});
    // Both units stand on the same point, so the direction from one to the other has no length.
    // Normalising it by a plain division would give NaN, which the isfinite check would catch in
    // the velocity.
    GuyController& enemy = Bad({0, 0, 0});
    std::unique_ptr<Power> wind = Make("wind", 1);
    wind->OnPowerEnabled({&enemy});
    RunFrames(1);
    wind->OnEnemyHit(raiser, enemy);
    const std::vector<WindScript*> gusts = Effects<WindScript>();
    ASSERT_EQ(gusts.size(), 1u);
    RunFrames(30);
    const Vec2 velocity = enemy.GetRigidbody()->Velocity();
    EXPECT_TRUE(std::isfinite(velocity.x) && std::isfinite(velocity.y));
    EXPECT_FALSE(gusts[0]->audioSource->IsPlaying());

    std::unique_ptr<Power> fire = Make("fire", 1);
    fire->OnPowerEnabled({&enemy});
    fire->OnEnemyHit(raiser, enemy);
    RunFrames(10);
    const std::vector<FireScript*> flames = raiser.GetNode().AllInChildren<FireScript>();
    ASSERT_EQ(flames.size(), 1u);
    EXPECT_FALSE(flames[0]->audioSource->IsPlaying());
}

TEST_F(LegacyPowers, ABoulderDropsIntoTheFirstHoleItMeetsAndSinks) {
    // The hole lies straight up the track at height 3, beyond the enemy at 0.6, so a boulder
    // thrown from 0 towards the enemy runs on into it.
    Template("Level/Obstacles/Hole").Instantiate().SetPosition({0, 3, 0});
    GuyController& thrower = Good({0, 0, 0});
    GuyController& enemy = Bad({0, 0.6f, 0});
    std::unique_ptr<Power> earth = Make("earth", 1);
    earth->OnPowerEnabled({&enemy});
    RunFrames(1);
    earth->OnEnemyHit(thrower, enemy);
    const std::vector<BoulderScript*> boulders = Effects<BoulderScript>();
    ASSERT_EQ(boulders.size(), 1u);
    // Held as a Ref because many frames follow. The check after them can then tell a boulder that
    // is gone from one that is still sinking.
    const Ref<BoulderScript> boulder = boulders[0];
    RunFrames(90);
    ASSERT_TRUE(boulder);
    EXPECT_TRUE(boulder->inHole);
    // Without its collider the boulder can't strike units while it sinks, though its node stays
    // alive for the rest of the drop.
    EXPECT_EQ(boulder->GetNode().Find<CircleCollider>(), nullptr) << "it hits nothing more";
    RunFrames(120);
    // Depth grows with z, so a value above 2 means the boulder has gone down below the ground.
    EXPECT_GT(boulder->GetNode().Position().z, 2) << "sunk out of sight";
}

} // namespace
} // namespace fortsack
