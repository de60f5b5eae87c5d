/*
 * Tests the sound manager on a rig with a music source, an event source, two voices to lend and
 * short clips. A change to the game loop or a sting waits for a half-loop boundary, so the tests
 * count frames, 60 to a second, to look just before and just after it. Voices move between a free
 * and a used list, and a unit and its voice point at each other while the loan lasts. Reset fills
 * the free list and, with music on, starts the menu loop, so tests call it before asking for
 * voices or music.
 */
#include "app/audio/SoundManager.h"

#include "app/AppFixture.h"
#include "app/KvGameGlobals.h"
#include "engine/Frames.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioGroup.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/Content.h"
#include "engine/content/Template.h"
#include "engine/scene/Node.h"
#include "flow/KvGameManager.h"
#include "flow/SettingsView.h"
#include "gameplay/crowd/unit/GuyController.h"
#include "gameplay/crowd/unit/GuySoundScript.h"

namespace fortsack {
namespace {

using testing::RunFrames;

// A clip of `beats` seconds: one soft note and rests.
std::string Clip(int beats, const char* note = "C5") {
    // The step is 1 s, so each entry of the pattern lasts a second: 4 beats give "C5 . . .", and
    // one beat is just the note.
    std::string pattern = note;
    for (int i = 1; i < beats; ++i)
        pattern += " .";
    return R"({"type": "AudioClip", "loop": true, "layers": [{"wave": "Sine", "step": 1, "pattern": ")" +
           pattern + R"("}]})";
}

// Returns the snapshot as JSON text, which is pasted into the rig template as an object rather
// than named by path.
std::string Snapshot(float music, float effects) {
    return R"({"type": "AudioSnapshot", "volumes": [{"group": "Test/Music", "volume": )" +
           std::to_string(music) + R"(}, {"group": "Test/Effects", "volume": )" + std::to_string(effects) +
           "}]}";
}

// The run's sound rig: a music and an event source, two voices and a menu loop of 4 s (half loop 2 s).
class SoundManagerTest : public testing::AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        // Groups and clips are registered before the rig is instantiated, as its template names
        // them by path.
        Content::AddFile("Test/Music.json", R"({"type": "AudioGroup"})");
        Content::AddFile("Test/Effects.json", R"({"type": "AudioGroup"})");
        // Loops of 4 s put a boundary every 2 s, or 120 frames, and the frame counts in the music
        // tests rely on that.
        for (const char* name : {"Menu", "Game", "City", "SurvivalMenu", "SurvivalGame"})
            Content::AddFile(std::string("Test/") + name + ".json", Clip(4));
        for (const char* name : {"Step", "Step2", "Win", "Lose", "Start", "Dead", "Shout", "Shout2"})
            Content::AddFile(std::string("Test/") + name + ".json", Clip(1, "E5"));
        // A voice has its six sources as children and brings its own charge clips; the step, dead
        // and win clips are in the manager's lists instead.
        Content::AddFile("Templates/Voice.json", R"({
            "GuySoundScript": {"stepLSource": "StepL", "stepRSource": "StepR", "weaponSource": "Weapon",
                               "voiceSource": "Voice", "bounceSource": "Bounce", "growSource": "Grow",
                               "chargeClips": ["Test/Shout", "Test/Shout2"]},
            "children": [{"name": "StepL", "AudioSource": {}}, {"name": "StepR", "AudioSource": {}},
                         {"name": "Weapon", "AudioSource": {}}, {"name": "Voice", "AudioSource": {}},
                         {"name": "Bounce", "AudioSource": {}}, {"name": "Grow", "AudioSource": {}}]})");
        // The order of guySounds fixes the order of lending, so Voice0 goes first. In the
        // snapshots the first volume is the music's and the second the effects'.
        Content::AddFile("Templates/SoundRig.json", R"({
            "SoundManager": {
                "guySounds": ["Voice0", "Voice1"], "musicSource": "Music", "eventSource": "Events",
                "menuLoop": "Test/Menu", "gameLoop": "Test/Game", "cityLoop": "Test/City",
                "survivalmenuLoop": "Test/SurvivalMenu", "survivalgameLoop": "Test/SurvivalGame",
                "winMusic": "Test/Win", "loseMusic": "Test/Lose", "startMusic": "Test/Start",
                "stepClips": ["Test/Step", "Test/Step2"], "deadClips": ["Test/Dead"], "winClips": ["Test/Win"],
                "allOnSnapshot": )" + Snapshot(1, 1) + R"(, "musicOffSnapshot": )" +
                                                        Snapshot(0, 1) + R"(, "soundOffSnapshot": )" +
                                                        Snapshot(1, 0) + R"(, "allOffSnapshot": )" +
                                                        Snapshot(0, 0) + R"(, "masterOffSnapshot": )" +
                                                        Snapshot(0, 0) + R"(},
            "children": [{"name": "Music", "AudioSource": {"loop": true}}, {"name": "Events", "AudioSource": {}},
                         {"name": "Voice0", "extends": "Templates/Voice"},
                         {"name": "Voice1", "extends": "Templates/Voice"}]})");
        Node& rig = Template("Templates/SoundRig").Instantiate();
        sound = &rig.Get<SoundManager>();
        music = &rig.FindChild("Music")->Get<AudioSource>();
        events = &rig.FindChild("Events")->Get<AudioSource>();
        // Collected in the order of guySounds, so voices[0] is the one expected to be lent first
        // after a Reset.
        for (const char* name : {"Voice0", "Voice1"})
            voices.push_back(&rig.FindChild(name)->Get<GuySoundScript>());
    }

    GuyController& Unit() { return Node::Create("Unit").Add<GuyController>(); }
    // Clips are compared as pointers, so this relies on Content giving the same object for the
    // same path.
    std::shared_ptr<AudioClip> Loaded(const char* path) { return Content::Load<AudioClip>(path); }
    // Reads the volume from the loaded group, where the effect of a snapshot shows.
    float Volume(const char* group) { return Content::Load<AudioGroup>(group)->Volume(); }

    SoundManager* sound = nullptr;
    AudioSource* music = nullptr;
    AudioSource* events = nullptr;
    std::vector<GuySoundScript*> voices;
};

TEST_F(SoundManagerTest, ResetFreesEveryVoiceInOrderAndPlaysTheMenuLoop) {
    GuyController& unit = Unit();
    sound->Reset();
    // Lends a voice so that the second Reset has a loan to undo; both ends of it must be cleared,
    // the unit's link and the voice's.
    sound->Step(unit);
    ASSERT_EQ(unit.guySound.Get(), voices[0]);
    sound->Reset();
    EXPECT_EQ(unit.guySound.Get(), nullptr);
    EXPECT_EQ(voices[0]->guy.Get(), nullptr);
    ASSERT_EQ(sound->FreeGuySounds().size(), 2u);
    EXPECT_EQ(sound->FreeGuySounds()[0].Get(), voices[0]);
    EXPECT_EQ(sound->FreeGuySounds()[1].Get(), voices[1]);
    EXPECT_TRUE(sound->UsedGuySounds().empty());
    EXPECT_EQ(sound->State(), MusicState::menu);
    EXPECT_EQ(music->clip, Loaded("Test/Menu"));
    EXPECT_TRUE(music->IsPlaying());
}

TEST_F(SoundManagerTest, TheGameLoopStartsOnceAtTheNextHalfLoopBoundary) {
    sound->Reset();
    RunFrames(30); // half a second into the menu loop: the boundary is 1.5 s away
    sound->PlayGameMusic();
    // 84 frames bring the loop to 1.9 s, just short of the boundary at 2 s; the 8 frames after
    // them take it just past.
    RunFrames(84);
    EXPECT_EQ(music->clip, Loaded("Test/Menu"));
    RunFrames(8);
    EXPECT_EQ(music->clip, Loaded("Test/Game"));
    EXPECT_EQ(events->clip, Loaded("Test/Start"));
    // Asked again while it plays, it would otherwise restart the loop on the following boundary.
    sound->PlayGameMusic();
    RunFrames(150);
    // The loop is about 2.5 s in. Had the repeated request restarted it at the 2 s boundary, the
    // time would be near 0.5 s.
    EXPECT_GT(music->Time(), 2.4f);

    KvGameManager::isSurvival = true;
    sound->PlayGameMusic();
    // 130 frames are more than the 120 of a half loop, so a boundary is crossed wherever the loop
    // stands.
    RunFrames(130);
    EXPECT_EQ(music->clip, Loaded("Test/SurvivalGame")) << "a change of mode restarts the loop";
    // The flag is static and would otherwise carry over into later tests.
    KvGameManager::isSurvival = false;
}

TEST_F(SoundManagerTest, StingsReturnToTheMenuLoopAndTheWinStingLeadsIt) {
    sound->Reset();
    sound->PlayWinMusic();
    EXPECT_FALSE(events->IsPlaying()) << "already in the menu, nothing happens";

    sound->PlayGameMusic();
    // The menu loop has only just started, so the game loop comes in within one frame instead of
    // after a half loop.
    RunFrames(1);
    ASSERT_EQ(music->clip, Loaded("Test/Game"));
    RunFrames(111); // 1.87 s into the loop: the boundary is 0.13 s away, closer than h/8 = 0.25 s
    sound->PlayWinMusic();
    // The state changes with the request, while the clips follow only when their time comes.
    EXPECT_EQ(sound->State(), MusicState::menu);
    RunFrames(40); // the sting moves on by h/2 = 1 s, to 0.88 s from now, and the menu to 1.13 s
    EXPECT_NE(events->clip, Loaded("Test/Win"));
    // The sting is due about 53 frames after the request and the menu about 68, a lead of h/8. The
    // checks at 40, 55 and 70 frames fall before both, between them and after both.
    RunFrames(15);
    EXPECT_EQ(events->clip, Loaded("Test/Win"));
    EXPECT_EQ(music->clip, Loaded("Test/Game"));
    RunFrames(15);
    EXPECT_EQ(music->clip, Loaded("Test/Menu"));
}

TEST_F(SoundManagerTest, MusicOffSilencesTheLoopsButNotTheCity) {
    // Switched off before Reset, so not even the menu loop starts.
    Preferences::SetInt(SettingsView::MusicKey, 0);
    sound->Reset();
    EXPECT_FALSE(music->IsPlaying());
    sound->PlayGameMusic();
    sound->PlayLoseMusic();
    // 3 s is longer than a half loop, so a game loop or lose sting waiting for a boundary would
    // have started by now.
    RunFrames(180);
    EXPECT_FALSE(music->IsPlaying());
    EXPECT_FALSE(events->IsPlaying());
    // The city loop is set without waiting for a frame and plays even with music off; the silence
    // comes from the group's volume.
    sound->PlayCityMusic();
    EXPECT_EQ(music->clip, Loaded("Test/City"));
    EXPECT_TRUE(music->IsPlaying());
    EXPECT_EQ(Volume("Test/Music"), 0) << "the snapshot keeps it silent";
}

TEST_F(SoundManagerTest, MusicStoppedAndAskedForAgainPlaysAgain) {
    sound->Reset();
    sound->StopMusic();
    ASSERT_FALSE(music->IsPlaying());
    // The menu was already the loop in use, so a manager that did not take note of the stop could
    // treat this request as met and stay silent. The city loop is checked in the same way.
    sound->PlayMenuMusic();
    EXPECT_TRUE(music->IsPlaying());

    sound->PlayCityMusic();
    sound->StopMusic();
    sound->PlayCityMusic();
    EXPECT_TRUE(music->IsPlaying());
}

TEST_F(SoundManagerTest, TheSnapshotFollowsTheSwitches) {
    struct Case {
        bool master, sound, music;
        float musicVolume, effectsVolume;
    };
    const Case cases[] = {{true, true, true, 1, 1},
                          {true, true, false, 0, 1},
                          {true, false, true, 1, 0},
                          {true, false, false, 0, 0},
                          {false, true, true, 0, 0}};
    // The failure text prints the switches in the order master, sound, music, so 110 is the case
    // with only music off. The last row shows that the master switch outweighs the other two,
    // which are both on there.
    for (const Case& c : cases) {
        KvGameGlobals::masterSoundOn = c.master;
        Preferences::SetInt(SettingsView::SoundKey, c.sound);
        Preferences::SetInt(SettingsView::MusicKey, c.music);
        sound->UpdateSoundSettings(0);
        RunFrames(1);
        EXPECT_EQ(Volume("Test/Music"), c.musicVolume) << c.master << c.sound << c.music;
        EXPECT_EQ(Volume("Test/Effects"), c.effectsVolume) << c.master << c.sound << c.music;
    }
    // The last case leaves this static switch off, so it is put back for later tests.
    KvGameGlobals::masterSoundOn = true;
}

TEST_F(SoundManagerTest, VoicesAreLentOneUnitAtATime) {
    sound->Reset();
    GuyController& first = Unit();
    GuyController& second = Unit();
    GuyController& third = Unit();
    sound->Step(first);
    sound->Step(second);
    sound->Step(third);
    EXPECT_EQ(first.guySound.Get(), voices[0]);
    EXPECT_EQ(second.guySound.Get(), voices[1]);
    EXPECT_EQ(third.guySound.Get(), nullptr) << "the pool is empty";
    EXPECT_TRUE(sound->FreeGuySounds().empty());

    // A winner takes the first voice that is quiet, here the first unit's: that unit loses it.
    sound->Win(third);
    EXPECT_EQ(third.guySound.Get(), voices[0]);
    EXPECT_EQ(first.guySound.Get(), nullptr);
    EXPECT_EQ(voices[0]->guy.Get(), &third);

    sound->ResetGuy(first);
    sound->ResetGuy(third);
    // A second return of the same voice must not list it twice. The free list now holds voices[0]
    // alone; Dead adds voices[1] behind it and takes voices[0], which leaves the single entry
    // checked below. A duplicate would leave two.
    sound->ResetGuy(third);
    sound->Dead(second);
    // The dying unit gave its voice back and took the first free one again to cry out.
    EXPECT_EQ(second.guySound.Get(), voices[0]);
    ASSERT_EQ(sound->FreeGuySounds().size(), 1u);
    EXPECT_EQ(sound->FreeGuySounds()[0].Get(), voices[1]);
    ASSERT_EQ(sound->UsedGuySounds().size(), 1u);
    EXPECT_TRUE(voices[0]->voiceSource->IsPlaying());
}

TEST_F(SoundManagerTest, ListsWithNothingToDrawStaySilent) {
    sound->Reset();
    GuyController& unit = Unit();
    // No weapon, bounce or water clips are authored, and the win clips hold one.
    sound->Attack(unit);
    sound->Bounce(unit, 0.5f);
    sound->Splash(unit);
    sound->Charge(unit);
    EXPECT_FALSE(voices[0]->weaponSource->IsPlaying());
    EXPECT_FALSE(voices[0]->bounceSource->IsPlaying());
    EXPECT_TRUE(voices[0]->voiceSource->IsPlaying()) << "the voice picks its own shout";
    // The first voice is busy shouting, so the winner moves on to the second.
    sound->Win(unit);
    EXPECT_EQ(unit.guySound.Get(), voices[1]);
    EXPECT_TRUE(voices[1]->voiceSource->IsPlaying());
    // Of the two voices one is on loan: the unit's first voice went back to the free list although
    // its shout has not ended.
    EXPECT_EQ(sound->FreeGuySounds().size(), 1u);
}

TEST_F(SoundManagerTest, SoundOffKeepsUnitsQuiet) {
    Preferences::SetInt(SettingsView::SoundKey, 0);
    sound->Reset();
    GuyController& unit = Unit();
    sound->Step(unit);
    sound->Dead(unit);
    EXPECT_EQ(unit.guySound.Get(), nullptr);
    // With sound off neither call takes a voice, not even for the dying unit's cry, so both are
    // still free.
    EXPECT_EQ(sound->FreeGuySounds().size(), 2u);
}

} // namespace
} // namespace fortsack
