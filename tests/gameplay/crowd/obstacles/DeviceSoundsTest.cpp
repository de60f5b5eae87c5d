/*
 * Checks when obstacles make themselves heard, by placing a device, causing an event and asking
 * its AudioSource whether it plays. Most events are handed straight to the component as a trigger
 * or a collision, so the units can stay near the start while the device stands far up the track.
 * Time passes through RunFrames at 60 frames a second, which is what the cooldown, fall and sweep
 * counts are based on. The closing test leaves the world aside and walks the game's own templates,
 * looking for sources without a mixer group.
 */
#include "ads/AdsManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "framework/scene/LayerNumber.h"
#include "gameplay/crowd/obstacles/ArcWallScript.h"
#include "gameplay/crowd/obstacles/BullScript.h"
#include "gameplay/crowd/obstacles/DeathZone.h"
#include "gameplay/crowd/obstacles/HoleScript.h"
#include "gameplay/crowd/obstacles/InteractableObstacle.h"
#include "gameplay/crowd/obstacles/Mover.h"
#include "gameplay/crowd/obstacles/ObstacleBehaviours.h"
#include "gameplay/crowd/obstacles/ObstacleWorld.h"
#include "gameplay/crowd/obstacles/ThrottledSound.h"

#include <gtest/gtest.h>

#include <cmath>

namespace fortsack {
namespace {

using testing::RunFrames;

class DeviceSounds : public testing::ObstacleWorld {
protected:
    // The device must have a child of this name that carries the AudioSource, because the result
    // of FindChild is dereferenced unchecked. The jumper keeps its sound under "Crash" and the
    // sliding saw under "Whirr".
    static AudioSource& SoundOf(Node& device, std::string_view name = "Sound") {
        return device.FindChild(name)->Get<AudioSource>();
    }
};

TEST_F(DeviceSounds, AThrottledSoundPlaysAtMostOncePerCooldown) {
    AudioSource& source = Node::Create("Speaker").Add<AudioSource>();
    ThrottledSound sound;
    EXPECT_FALSE(sound.Play(nullptr, 0.5f)) << "no source, no sound";
    // Playing at once after the null call shows that a call without a source does not start the
    // cooldown.
    EXPECT_TRUE(sound.Play(&source, 0.5f));
    RunFrames(10);
    EXPECT_FALSE(sound.Play(&source, 0.5f)) << "a sixth of a second later";
    // That makes 31 frames since the sound played, one more than the 30 of half a second. Only 21
    // have passed since the refused call, so a refusal must not restart the cooldown.
    RunFrames(21);
    EXPECT_TRUE(sound.Play(&source, 0.5f)) << "past the half second";
    EXPECT_FALSE(sound.Play(&source, 0.5f));
}

// Devices that sound when something happens to them: each is quiet until it does.
TEST_F(DeviceSounds, EachDeviceSoundsAtTheMomentThatMatters) {
    GuyController& good = Good({-2, 0, 0});
    GuyController& bad = Bad({2, 0, 0});
    RunFrames(1);

    Node& slider = Place("Level/Obstacles/Slider", {0, 20, 0});
    RunFrames(1);
    Trigger2DListener& sensor = slider.FindChild("Sensor")->Get<Trigger2DListener>();
    // The enemy goes first: once the good unit has set the sound off, silence could no longer be
    // checked.
    sensor.TriggerEnter(ColliderOf(bad));
    EXPECT_FALSE(SoundOf(slider).IsPlaying()) << "an enemy doesn't stop the slider";
    sensor.TriggerEnter(ColliderOf(good));
    EXPECT_TRUE(SoundOf(slider).IsPlaying()) << "it grinds to a halt";

    for (const char* hole : {"Level/Obstacles/Hole", "Level/Obstacles/SquareHole"}) {
        Node& pit = Place(hole, {0, 24, 0});
        RunFrames(1);
        EXPECT_FALSE(SoundOf(pit).IsPlaying()) << hole;
        // The same soldier is handed to both holes, so the second must sound even for a unit that
        // the first has already taken.
        pit.Get<HoleScript>().TriggerEnter(ColliderOf(good));
        EXPECT_TRUE(SoundOf(pit).IsPlaying()) << hole << " swallows a soldier";
    }
}

// A kerb, an arc wall and a barrel sound when a unit runs into them, not while the crowd leans on them or
// brushes along them.
TEST_F(DeviceSounds, WallsAndBarrelsSoundOnlyWhenRunIntoHeadOn) {
    GuyController& good = Good({-2, 0, 0});
    RunFrames(1);
    Node& edge = Place("Level/Obstacles/Edge", {0, 20, 0});
    Node& arc = Place("Level/Obstacles/ArcWall", {0, 26, 0});
    Node& barrel = *Place("Level/Obstacles/Barrel", {0, 32, 0}).FindChild("Body");
    RunFrames(1);
    Collision lean = ContactWith(good);
    lean.normal = {1, 0};
    Collision brush = lean;
    // The brush is the faster contact, at about 3.0 against 2.55 for the hit, but only 0.2 of it
    // lies along the normal, where the hit has 2.5. Total speed therefore cannot be what decides;
    // the part along the normal must.
    brush.relativeVelocity = {0.2f, 3};
    Collision hit = lean;
    hit.relativeVelocity = {-2.5f, 0.5f};
    const std::pair<Component*, AudioSource*> devices[] = {{&edge.Get<EdgeScript>(), &SoundOf(edge)},
                                                           {&arc.Get<ArcWallScript>(), &SoundOf(arc)},
                                                           {&barrel.Get<ObstacleBody>(), &SoundOf(barrel)}};
    // The order matters, as the two gentle contacts have to find the source still silent. All
    // three devices are reached through Component, so CollisionEnter goes to each one's own
    // override.
    for (const auto& [device, sound] : devices) {
        device->CollisionEnter(lean);
        device->CollisionEnter(brush);
        EXPECT_FALSE(sound->IsPlaying()) << device->GetNode().name;
        device->CollisionEnter(hit);
        EXPECT_TRUE(sound->IsPlaying()) << device->GetNode().name;
    }
}

// A crowd piling into a blade, a bumper or lava in one moment is heard once, and again after a short while:
// the sound goes on from where it was instead of starting over at every touch.
TEST_F(DeviceSounds, DevicesThatACrowdTouchesSoundAtMostOncePerCooldown) {
    const struct {
        const char* path;
        float cooldown;
    } devices[] = {{"Level/Obstacles/Saw", ObstacleKiller::KillCooldown},
                   {"Level/Obstacles/SpinBar", ObstacleKiller::KillCooldown},
                   {"Level/Obstacles/Bumper", ObstacleAddForce::BounceCooldown},
                   {"Level/Obstacles/Lava", DeathZone::BurnCooldown}};
    for (const auto& [path, cooldown] : devices) {
        Node& device = Place(path, {0, 40, 0});
        RunFrames(1);
        // A device is expected to have one or the other. Lava takes the DeathZone path, and the
        // pointer is not checked there, so a new row needs one of these two components.
        InteractableObstacle* obstacle = device.Find<InteractableObstacle>();
        DeathZone* zone = device.Find<DeathZone>();
        // Each touch brings a new unit, since a saw or lava kills the one that touches it.
        const auto touch = [&] {
            GuyController& guy = Good({-2, 0, 0});
            if (obstacle)
                obstacle->CollisionEnter(ContactWith(guy));
            else
                zone->TriggerEnter(ColliderOf(guy));
        };
        AudioSource& sound = SoundOf(device);
        touch();
        ASSERT_TRUE(sound.IsPlaying()) << path;
        RunFrames(3);
        // Three frames in, the playback position has left zero, which makes a restart visible: it
        // would drop back below this value.
        const float heard = sound.Time();
        EXPECT_GT(heard, 0) << path;
        for (int i = 0; i < 20; ++i)
            touch();
        EXPECT_GE(sound.Time(), heard) << path << " starts over at each touch";
        // Rounding up and adding a frame puts the next touch past the cooldown whatever its
        // length; 0.5 seconds, for example, would give 31 frames.
        RunFrames(static_cast<int>(std::ceil(cooldown * 60)) + 1);
        touch();
        EXPECT_LT(sound.Time(), heard) << path << " past its cooldown sounds again";
        device.Destroy();
    }
}

TEST_F(DeviceSounds, AJumperBridgeCrashesOnceItIsDown) {
    Node& node = Place("Level/Obstacles/Jumper", {0, 20, 0});
    // Units stand still during an ad while the bridge goes on falling, so the passer cannot wander
    // into anything.
    AdsManager::IsGamePausedForAds = true;
    GuyController& passer = Good({-2, 0, 0});
    RunFrames(1);
    node.FindChild("Bridge")->Get<Jumper>().TriggerEnter(ColliderOf(passer));
    // The fall takes 0.8 seconds, or 48 frames: 40 leave the bridge on its way, and 10 more bring
    // it down.
    RunFrames(40);
    EXPECT_FALSE(SoundOf(node, "Crash").IsPlaying()) << "still sinking";
    RunFrames(10);
    EXPECT_TRUE(node.FindChild("Bridge")->Get<Jumper>().Arrived());
    EXPECT_TRUE(SoundOf(node, "Crash").IsPlaying());
    // The flag is static and outlives this test, so leaving it set would freeze the units of later
    // ones.
    AdsManager::IsGamePausedForAds = false;
}

// Devices that sound by themselves, at the ends of their swing or run, are heard only where the camera over
// the start of the track sees them.
TEST_F(DeviceSounds, ASwingingOrRunningDeviceSoundsAtItsEndsOnlyInView) {
    // Half-second sweeps bring several ends into a short run; the shipped templates stay as they
    // are, since these extend them under names of their own.
    Content::AddFile("Tests/Seesaw.json",
                     R"({"extends": "Level/Obstacles/Seesaw", "with": {"amplitude": 60, "seconds": 0.5}})");
    Content::AddFile("Tests/SlidingSaw.json",
                     R"({"extends": "Level/Obstacles/SlidingSaw", "with": {"seconds": 0.5}})");
    for (const auto& [path, sound] :
         {std::pair{"Tests/Seesaw", "Sound"}, std::pair{"Tests/SlidingSaw", "Whirr"}}) {
        Node& near = Place(path, {0, 2, 0});
        Node& far = Place(path, {0, 60, 0});
        int nearPlays = 0;
        bool wasPlaying = false;
        for (int frame = 0; frame < 80; ++frame) {
            RunFrames(1);
            const bool playing = SoundOf(near, sound).IsPlaying();
            // Counts the frames where silence turns into sound, so a clip lasting many frames
            // counts once. Two plays that run into each other would also count as one.
            nearPlays += playing && !wasPlaying;
            wasPlaying = playing;
            EXPECT_FALSE(SoundOf(far, sound).IsPlaying()) << path << " out of view";
        }
        // Over 80 frames of half-second sweeps, two or three ends go by.
        EXPECT_GE(nearPlays, 2) << path;
        EXPECT_LE(nearPlays, 3) << path;
        near.Destroy();
        far.Destroy();
    }
}

TEST_F(DeviceSounds, ABullSnortsWhenItSetsOffAfterBeingHeld) {
    Node& node = Place("Level/Obstacles/Bull", {0, 30, 0});
    // Facing +y, it walks into a wall just ahead.
    Node& wall = Node::Create("Pen");
    wall.SetLayer(LayerNumber::Map);
    wall.SetPosition({0, 31.2f, 0});
    wall.Add<BoxCollider>().SetSize({2, 0.4f});
    const BullScript& bull = node.Get<BullScript>();
    // A second and a half against the wall is enough to pass HeldSeconds, which the charge after
    // the release depends on.
    RunFrames(90);
    EXPECT_GE(bull.HeldFor(), BullScript::HeldSeconds) << "held in its pen";
    EXPECT_FALSE(SoundOf(node).IsPlaying()) << "setting off into the wall at the start is no charge";
    wall.SetActive(false);
    bool snorted = false;
    // Stops at the first frame with sound, because a short clip could be over again by the end of
    // the second.
    for (int frame = 0; frame < 60 && !snorted; ++frame) {
        RunFrames(1);
        snorted = SoundOf(node).IsPlaying();
    }
    EXPECT_TRUE(snorted) << "freed, it charges";
}

TEST_F(DeviceSounds, ABullWalkingFreelySaysNothing) {
    Node& node = Place("Level/Obstacles/Bull", {0, 30, 0});
    for (int frame = 0; frame < 180; ++frame) {
        RunFrames(1);
        ASSERT_FALSE(SoundOf(node).IsPlaying()) << "frame " << frame;
    }
}

// Every sound of the game's templates plays into a group of the mixer, so that the sound switch and an ad's
// fade reach it.
TEST(ContentSounds, EverySourcePlaysIntoAMixerGroup) {
    // Adds the game's real content, and has to come before ListFiles for the loop to see it.
    Content::AddRootsBesideProgram();
    int checked = 0;
    for (const std::string& file : Content::ListFiles()) {
        if (!file.ends_with(".json") || file.starts_with("Sounds/"))
            continue;
        // Templates are looked up without their extension, so the five characters of ".json" come
        // off: "Level/Obstacles/Saw.json" becomes "Level/Obstacles/Saw".
        const Node* root = Content::FindTemplate(file.substr(0, file.size() - 5));
        if (!root)
            continue;
        for (const AudioSource* source : root->AllInChildren<AudioSource>(Search::All)) {
            EXPECT_TRUE(source->group) << file << ": " << source->GetNode().Path();
            ++checked;
        }
    }
    // Without this floor the test would pass even if no template were found at all.
    EXPECT_GE(checked, 30);
}

} // namespace
} // namespace fortsack
