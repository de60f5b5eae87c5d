// soundcheck [--log FILE] [DIRECTORY]
//
// Runs the real game on the virtual device with the mixer's output caught in memory, and renders two kinds
// of mix into DIRECTORY (default: the current one) as WAV files: a battle of 300 soldiers against the first
// level's fort, with its music, voices and effects, to the end of the level; and each loop of the music and
// effects, played as the game plays its music, twice round. It prints each file's figures and fails when
// the battle reaches full scale or leans on the limiter, when a loop is loud enough for the limiter to hold
// it, when either is silent, or when a loop clicks where it joins: when the step from its last frame to its
// first is larger than all but one in a thousand of its steps.

#include "MixMeasures.h"
#include "Rows.h"
#include "Session.h"
#include "app/audio/SoundManager.h"
#include "engine/Engine.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioGroup.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/Content.h"
#include "engine/core/Faults.h"
#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "flow/KvGameManager.h"
#include "gameplay/crowd/unit/GuyController.h"
#include "gameplay/level/LevelManager.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <vector>

using namespace fortsack;
using namespace fortsack::soundcheck;

namespace {

constexpr float FrameSeconds = 1.f / 60;
/// The battle: as many soldiers as the biggest crowds bring, against a full fort.
constexpr int BattleSoldiers = 300;
constexpr int BattleEnemies = 110;
/// The battle's mix runs until the level is over, or this long, and on for the stairs and the sting.
constexpr float LongestBattle = 45;
constexpr float AfterTheBattle = 4;
/// A loop is heard twice round, and a little of a third.
constexpr int LoopRounds = 2;
constexpr float PastTheLoops = 0.25f;
/// Frames that let a stopped sound fade out before the next recording.
constexpr int SettleFrames = 30;

/// What may stand between a loop's own samples and the mix of it alone: rounding.
constexpr float ForeignLevel = 1e-4f;
/// Below this the mix is as good as silent: 40 dB under full scale.
constexpr float LeastRms = 0.01f;
/// The limiter may catch the loudest moments of a battle, but a mix that it holds down for longer is too loud
/// and sounds squashed.
constexpr float MostHeldShare = 0.001f;
/// A loop may rest, but not fall silent for longer than this.
constexpr float LongestLoopQuiet = 0.5f;

/// Keeps every frame that the mixer hands over.
class CaughtOutput final : public AudioOutput {
public:
    explicit CaughtOutput(std::vector<float>& frames) : _frames(frames) {}
    void Play(std::span<const float> frames) override {
        _frames.insert(_frames.end(), frames.begin(), frames.end());
    }

private:
    std::vector<float>& _frames;
};

class Check {
public:
    explicit Check(std::string directory) : _directory(std::move(directory)) {}

    void RunFrame() {
        Engine::RunFrame(FrameSeconds);
        if (Faults::Count() > _faults)
            throw std::runtime_error("a fault: " + Faults::Last());
    }

    void Battle() {
        bench::GameRows rows([this] { RunFrame(); });
        rows.StageBattle(BattleSoldiers, BattleEnemies);
        _frames.clear();
        const KvGameManager* run = KvGameManager::instance;
        float played = 0;
        while (played < LongestBattle && run && run->state == GameState::game) {
            RunFrame();
            played += FrameSeconds;
        }
        const bool over = run && run->state != GameState::game;
        for (float after = 0; after < AfterTheBattle; after += FrameSeconds)
            RunFrame();
        const MixFigures figures = Measure(_frames, Audio::SampleRate);
        Save("battle");
        std::printf(
            "battle: %d soldiers against %d enemies, %.1f s to the end: peak %.3f (%.1f dBFS), rms %.3f, "
            "%.2f%% of frames held at the ceiling\n",
            BattleSoldiers, BattleEnemies, played, figures.peak, Decibels(figures.peak), figures.rms,
            100 * figures.atCeiling);
        Expect(over, "the battle never ended");
        Expect(figures.peak < 1, "the battle clips");
        Expect(figures.atCeiling <= MostHeldShare, "the battle leans on the limiter");
        Expect(figures.rms >= LeastRms, "the battle is silent");
    }

    void Loops() {
        SoundManager* sounds = SoundManager::Instance();
        if (!sounds)
            throw std::runtime_error("the game has no sound manager");
        // The game goes on asking for its menu music, and the crowd waiting at the start pops as it grows:
        // both are kept quiet while the loops are heard.
        const auto effects = Content::Load<AudioGroup>("Mixer/Effects");
        effects->SetMuted(true);
        sounds->StopMusic();
        const std::vector<Component*> gameMusic = {
            &sounds->GetNode().FindChild("Music")->Get<AudioSource>(),
            &sounds->GetNode().FindChild("Events")->Get<AudioSource>()};
        for (Component* source : gameMusic)
            source->SetEnabled(false);
        // The game's own music source shows how a loop is played: its volume and its group.
        const AudioSource& music =
            Content::LoadTemplate("Audio/SoundManager").FindChild("Music")->Get<AudioSource>();
        for (const std::string& file : Content::ListFiles("Sounds")) {
            const std::string path = file.substr(0, file.rfind('.'));
            const std::shared_ptr<AudioClip> clip = Content::Load<AudioClip>(path);
            if (!clip->IsLoop())
                continue;
            Node& player = Node::Create("Loop");
            AudioSource& source = player.Add<AudioSource>();
            source.group = music.group;
            source.volume = music.volume;
            source.loop = true;
            source.clip = clip;
            Settle();
            // The clip's first frame is the first that the mixer hands over after this.
            source.Play();
            _frames.clear();
            const std::size_t length = clip->Frames();
            while (_frames.size() <
                   2 * (LoopRounds * length + static_cast<std::size_t>(PastTheLoops * Audio::SampleRate)))
                RunFrame();
            const float gain = source.volume * (source.group ? source.group->Gain() : 1);
            player.Destroy();
            ExpectAlone(*clip, gain, path);
            LoopFigures(path, length);
        }
        for (Component* source : gameMusic)
            source->SetEnabled(true);
        effects->SetMuted(false);
        // Back to the home screen's music, from which a level's start moves to the game loop.
        sounds->PlayMenuMusic();
        Settle();
    }

    int Failures() const { return _failures; }
    /// Where the mixer's output is caught.
    std::vector<float>& Frames() { return _frames; }

private:
    static float Decibels(float level) { return level > 0 ? 20 * std::log10(level) : -999; }

    void LoopFigures(const std::string& path, std::size_t length) {
        const std::string name = path.substr(path.rfind('/') + 1);
        const MixFigures figures =
            Measure(std::span<const float>(_frames).first(2 * length * LoopRounds), Audio::SampleRate);
        const SeamFigures seam = MeasureSeam(_frames, length);
        Save(name);
        std::printf(
            "%s: %.2f s a loop: peak %.3f (%.1f dBFS), rms %.3f, longest quiet %.2f s; the seam steps %.4f, "
            "a usual step %.4f, one in a thousand %.4f\n",
            name.c_str(), static_cast<float>(length) / Audio::SampleRate, figures.peak,
            Decibels(figures.peak), figures.rms, figures.longestQuiet, seam.seam, seam.usual, seam.rare);
        Expect(figures.peak < Audio::Ceiling, name + " is loud enough for the limiter to hold it");
        Expect(figures.rms >= LeastRms, name + " is silent");
        Expect(figures.longestQuiet <= LongestLoopQuiet, name + " falls silent");
        Expect(seam.seam <= seam.rare, name + " clicks where it joins");
    }

    /// The figures speak for the loop only if nothing else sounded: its first round in the mix is its own
    /// samples at its gain.
    void ExpectAlone(const AudioClip& clip, float gain, const std::string& path) const {
        const std::span<const float> samples = clip.Samples();
        const bool stereo = clip.Channels() == 2;
        float largest = 0;
        for (std::size_t frame = 0; frame < clip.Frames(); ++frame)
            for (std::size_t channel = 0; channel < 2; ++channel) {
                const float own = samples[stereo ? 2 * frame + channel : frame] * gain;
                largest = std::max(largest, std::abs(_frames[2 * frame + channel] - own));
            }
        if (largest > ForeignLevel)
            throw std::runtime_error(path + ": something else sounded over the loop, by up to " +
                                     std::to_string(largest));
    }

    void Settle() {
        for (int i = 0; i < SettleFrames; ++i)
            RunFrame();
        _frames.clear();
    }

    void Save(const std::string& name) {
        const std::string file = (std::filesystem::path(_directory) / (name + ".wav")).string();
        if (!WriteWav(file, _frames, Audio::SampleRate))
            throw std::runtime_error("can't write " + file);
    }

    void Expect(bool holds, const std::string& failure) {
        if (holds)
            return;
        std::fprintf(stderr, "soundcheck: %s\n", failure.c_str());
        ++_failures;
    }

    std::string _directory;
    std::vector<float> _frames;
    int _faults = Faults::Count();
    int _failures = 0;
};

} // namespace

int main(int argc, char** argv) {
    std::string directory = ".";
    std::ofstream log;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if (argument == "--log" && i + 1 < argc) {
            log.open(argv[++i]);
        } else if (argument[0] != '-') {
            directory = argument;
        } else {
            std::fprintf(stderr, "usage: soundcheck [--log FILE] [DIRECTORY]\n");
            return 2;
        }
    }
    // The game's log says nothing that the figures need; it goes to the file asked for, or nowhere.
    Log::SetSink([&log](LogLevel, std::string_view line) {
        if (log)
            log << line << '\n';
    });
    try {
        std::filesystem::create_directories(directory);
        Check check(directory);
        Audio::SetOutput(std::make_unique<CaughtOutput>(check.Frames()));
        playtest::Options options;
        options.seed = 1;
        const auto started = std::chrono::steady_clock::now();
        playtest::Session session(options);
        session.Run(playtest::ParseScript("boot\n"));
        const auto seconds = [&] {
            return std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        };
        // The loops first, on the quiet home screen, before a level's end brings music of its own.
        std::printf("booted in %.1f s\n", seconds());
        check.Loops();
        std::printf("loops done at %.1f s\n", seconds());
        check.Battle();
        std::printf("battle done at %.1f s\n", seconds());
        Audio::SetOutput(nullptr);
        return check.Failures() == 0 ? 0 : 1;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "soundcheck: %s\n", error.what());
        return 1;
    }
}
