#pragma once

#include "engine/audio/Audio.h"
#include "engine/core/Ref.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace fortsack {

class AudioClip;
class AudioSource;

/// The voices that sources play, which `AudioSource` drives and the frame loop advances.
class Mixer {
public:
    static Mixer& Get();
    /// False once the process has begun to destroy its statics, which may still tear scenes down.
    static bool IsAlive() { return _alive; }
    ~Mixer() { _alive = false; }

    void Start(AudioSource& owner, std::shared_ptr<AudioClip> clip, float volumeScale, bool isMain);
    /// Fades out the source's clip, or with `onlyMain` false also its one-shots.
    void Stop(const AudioSource& owner, bool onlyMain);
    bool IsPlaying(const AudioSource& owner) const;
    /// Where the source's clip is, in seconds; null when it doesn't play.
    std::optional<double> MainTime(const AudioSource& owner) const;
    void SetMainTime(const AudioSource& owner, double seconds);

    void SetOutput(std::unique_ptr<AudioOutput> output) { _output = std::move(output); }
    AudioOutput* Output() const { return _output.get(); }
    void Fade(std::shared_ptr<AudioGroup> group, float volume, float seconds);
    std::size_t VoiceCount() const { return _voices.size(); }

    /// Advances every voice and fade by a number of frames, mixing them when there is an output.
    void Advance(std::size_t frames);

private:
    struct Voice {
        Ref<AudioSource> owner;
        std::shared_ptr<AudioClip> clip;
        /// In frames of the clip.
        double position = 0;
        float volumeScale = 1;
        bool isMain = false;
        /// The gain at the end of the last mix, from which the next one ramps; below 0 before the first.
        float gain = -1;
        /// Frames of the fade-out done, once stopped.
        int stopped = -1;
    };

    struct GroupFade {
        std::shared_ptr<AudioGroup> group;
        float from = 0;
        float to = 0;
        double seconds = 0;
        double elapsed = 0;
    };

    Mixer();
    void OnFrameEnded();
    void AdvanceFades(double seconds);
    /// Whether the voice goes on after these frames.
    bool AdvanceVoice(Voice& voice, std::size_t frames, float* mix);
    void Limit(std::span<float> mix);
    const Voice* FindMain(const AudioSource& owner) const;

    static inline bool _alive = true;

    std::vector<Voice> _voices;
    std::vector<GroupFade> _fades;
    std::unique_ptr<AudioOutput> _output;
    std::vector<float> _mix;
    double _owedFrames = 0;
    float _limiterGain = 1;
};

} // namespace fortsack
