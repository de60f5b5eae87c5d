/*
 * Sounds are voices in one shared mixer, which runs on the frame loop rather than on a sound
 * card's thread. The end of each frame turns real time into a count of output frames, and
 * Advance() then moves the group fades, adds each voice into the mix, limits the sum and hands it
 * to the output. Starting adds a voice and stopping merely marks it; voices leave the list inside
 * Advance(), once they have ended or faded out. The functions in the Audio namespace pass straight
 * through to that mixer.
 */
#include "engine/audio/Audio.h"

#include "engine/Engine.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioGroup.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/Mixer.h"
#include "engine/core/Time.h"
#include "engine/math/Math.h"

#include <algorithm>
#include <cmath>

namespace fortsack {

namespace {

// A stopped voice fades out over this many frames, about 3 ms, so that stopping never clicks.
constexpr int FadeOutFrames = 128;
// How fast the limiter lets the level back up after a loud moment: most of the way in about 0.2 s.
const float LimiterRelease = 1 - std::exp(-1.f / (0.2f * Audio::SampleRate));
constexpr float HighestPitch = 4;

} // namespace

namespace Audio {

// The former output is destroyed as the new one takes its place, so a pointer from Output() holds
// until the next SetOutput().
void SetOutput(std::unique_ptr<AudioOutput> output) {
    Mixer::Get().SetOutput(std::move(output));
}
AudioOutput* Output() {
    return Mixer::Get().Output();
}
void Fade(std::shared_ptr<AudioGroup> group, float volume, float seconds) {
    Mixer::Get().Fade(std::move(group), volume, seconds);
}
std::size_t VoiceCount() {
    return Mixer::Get().VoiceCount();
}

} // namespace Audio

Mixer& Mixer::Get() {
    // Built at the first call, which is also when it begins to listen for the end of frames.
    static Mixer mixer;
    return mixer;
}

Mixer::Mixer() {
    Engine::frameEnded.Add([this] { OnFrameEnded(); });
}

void Mixer::OnFrameEnded() {
    // Whole frames of output only; the remainder is owed to the next frame, so no time is lost.
    _owedFrames +=
        std::clamp(Time::RealDelta(), 0.f, Audio::LongestStep) * static_cast<double>(Audio::SampleRate);
    // A frame of 16 ms owes 705.6 output frames: 705 are mixed now and 0.6 is kept, so the next
    // such frame owes 706.2 and mixes 706.
    const double frames = std::floor(_owedFrames);
    _owedFrames -= frames;
    Advance(static_cast<std::size_t>(frames));
}

// Voices

void Mixer::Start(AudioSource& owner, std::shared_ptr<AudioClip> clip, float volumeScale, bool isMain) {
    // This must come before the new voice is added, or the new one would be stopped as well. The
    // old clip fades out beneath the new one, and one-shots play on.
    if (isMain)
        Stop(owner, true);
    _voices.push_back({Ref<AudioSource>(owner), std::move(clip), 0, volumeScale, isMain});
}

// A voice that is already fading is passed over, so a second stop doesn't begin its fade again.
void Mixer::Stop(const AudioSource& owner, bool onlyMain) {
    for (Voice& voice : _voices)
        if (voice.owner.Get() == &owner && voice.stopped < 0 && (voice.isMain || !onlyMain))
            voice.stopped = 0;
}

bool Mixer::IsPlaying(const AudioSource& owner) const {
    return std::any_of(_voices.begin(), _voices.end(),
                       [&](const Voice& voice) { return voice.owner.Get() == &owner && voice.stopped < 0; });
}

// Start() stops the former main voice, so a source has at most one that isn't stopped. The pointer
// leads into the voice list and holds until voices are next added or removed.
const Mixer::Voice* Mixer::FindMain(const AudioSource& owner) const {
    for (const Voice& voice : _voices)
        if (voice.owner.Get() == &owner && voice.isMain && voice.stopped < 0)
            return &voice;
    return nullptr;
}

std::optional<double> Mixer::MainTime(const AudioSource& owner) const {
    const Voice* voice = FindMain(owner);
    return voice ? std::optional(voice->position / voice->clip->SampleRate()) : std::nullopt;
}

void Mixer::SetMainTime(const AudioSource& owner, double seconds) {
    // The voice belongs to this mixer, which isn't const here, so the cast may write to it. A time
    // at the clip's end lets a single sound finish at the next advance and takes a loop back to
    // its start.
    if (Voice* voice = const_cast<Voice*>(FindMain(owner)))
        voice->position =
            std::clamp(seconds * voice->clip->SampleRate(), 0.0, static_cast<double>(voice->clip->Frames()));
}

// Groups

void Mixer::Fade(std::shared_ptr<AudioGroup> group, float volume, float seconds) {
    // The old fade goes first even when the volume is set at once, or it would overwrite that
    // volume at the next advance. A new fade starts from the volume the group has reached, so
    // taking over causes no jump.
    std::erase_if(_fades, [&](const GroupFade& fade) { return fade.group == group; });
    if (seconds <= 0)
        group->SetVolume(volume);
    else
        _fades.push_back({group, group->Volume(), volume, seconds, 0});
}

void Mixer::AdvanceFades(double seconds) {
    for (GroupFade& fade : _fades) {
        // Held to the full time so that the last step lands on the target volume. A fade from 1 to
        // 0.2 over 0.5 s stands at 0.6 after 0.25 s.
        fade.elapsed = std::min(fade.elapsed + seconds, fade.seconds);
        fade.group->SetVolume(Mix(fade.from, fade.to, static_cast<float>(fade.elapsed / fade.seconds)));
    }
    std::erase_if(_fades, [](const GroupFade& fade) { return fade.elapsed >= fade.seconds; });
}

// Mixing

void Mixer::Advance(std::size_t frames) {
    if (frames == 0)
        return;
    // Fades move before the voices, which read their group's gain below and so follow the new
    // volume in this same mix.
    AdvanceFades(static_cast<double>(frames) / Audio::SampleRate);
    float* mix = nullptr;
    if (_output) {
        _mix.assign(frames * 2, 0.f);
        mix = _mix.data();
    }
    // The test for removal is also what advances the voice, with or without a mix to add to.
    std::erase_if(_voices, [&](Voice& voice) { return !AdvanceVoice(voice, frames, mix); });
    if (_output) {
        // The limiter needs the finished sum, so it runs after the last voice.
        Limit(_mix);
        _output->Play(_mix);
    }
}

bool Mixer::AdvanceVoice(Voice& voice, std::size_t frames, float* mix) {
    const AudioSource* owner = voice.owner.Get();
    if (!owner && voice.stopped < 0)
        voice.stopped = 0; // Its source is gone.
    const AudioClip& clip = *voice.clip;
    const double length = static_cast<double>(clip.Frames());
    // An empty clip ends here, before its length is used to wrap positions or its samples are
    // read.
    if (length == 0)
        return false;
    // One-shots ignore the source's loop setting, and a stopped voice no longer wraps.
    const bool loops = voice.isMain && owner && owner->loop && voice.stopped < 0;
    const float pitch = owner ? std::clamp(owner->pitch, 0.f, HighestPitch) : 1;
    // Clip frames per output frame: a clip at 22050 Hz moves by 0.5 at pitch 1 and by 2 at pitch
    // 4. Pitch 0 holds the voice where it is.
    const double step = pitch * clip.SampleRate() / static_cast<double>(Audio::SampleRate);

    float target = 0;
    if (owner && voice.stopped < 0)
        target = std::max(owner->volume, 0.f) * voice.volumeScale * (owner->group ? owner->group->Gain() : 1);
    // The first mix starts at full level instead of ramping up, which would soften the clip's
    // attack. A voice stopped before its first mix gets 0 here and makes no sound.
    if (voice.gain < 0)
        voice.gain = target;

    // The frames that sound: a stopped voice only for the rest of its fade.
    std::size_t sounding = frames;
    if (voice.stopped >= 0)
        sounding = std::min<std::size_t>(frames, static_cast<std::size_t>(FadeOutFrames - voice.stopped));

    if (mix) {
        const std::span<const float> samples = clip.Samples();
        const bool stereo = clip.Channels() == 2;
        const float from = voice.gain;
        for (std::size_t i = 0; i < sounding; ++i) {
            double at = voice.position + step * static_cast<double>(i);
            if (at >= length) {
                if (!loops)
                    break;
                at = std::fmod(at, length);
            }
            const std::size_t first = static_cast<std::size_t>(at);
            std::size_t second = first + 1;
            // The last frame has no neighbour to blend with: a loop blends into its first frame,
            // which hides the seam, and a single sound holds its last value.
            if (second >= clip.Frames())
                second = loops ? 0 : first;
            const float t = static_cast<float>(at - static_cast<double>(first));
            // A stopped voice falls from 127/128 of its level to 0 over its 128 frames, however
            // many mixes they span. Otherwise the gain reaches its target on the last frame of
            // this mix, so a change of volume makes no step.
            float gain;
            if (voice.stopped >= 0)
                gain =
                    from * (1 - static_cast<float>(voice.stopped + static_cast<int>(i) + 1) / FadeOutFrames);
            else
                gain = Mix(from, target, static_cast<float>(i + 1) / static_cast<float>(frames));
            if (stereo) {
                mix[2 * i] += Mix(samples[2 * first], samples[2 * second], t) * gain;
                mix[2 * i + 1] += Mix(samples[2 * first + 1], samples[2 * second + 1], t) * gain;
            } else {
                const float value = Mix(samples[first], samples[second], t) * gain;
                mix[2 * i] += value;
                mix[2 * i + 1] += value;
            }
        }
    }

    // The same arithmetic with or without an output, so that playback keeps the same time on every device.
    voice.position += step * static_cast<double>(frames);
    if (voice.stopped >= 0) {
        voice.stopped += static_cast<int>(sounding);
        return voice.stopped < FadeOutFrames;
    }
    // A stopped voice has returned above and keeps its old gain, the level from which its fade is
    // measured.
    voice.gain = target;
    if (voice.position >= length) {
        if (!loops)
            return false;
        // The overshoot is kept, so a loop doesn't drift.
        voice.position = std::fmod(voice.position, length);
    }
    return true;
}

// Turns the level down at once wherever the sum would pass the ceiling, and lets it back up slowly, so that
// a crowd of voices never clips and only briefly sounds quieter.
void Mixer::Limit(std::span<float> mix) {
    // Both sides of a frame share one gain, so limiting doesn't shift the sound to a side. The
    // gain outlives the call, and a release carries on into the next mix.
    for (std::size_t i = 0; i + 1 < mix.size(); i += 2) {
        const float peak = std::max(std::abs(mix[i]), std::abs(mix[i + 1]));
        // With the gain at 1, a peak of 1.78 allows 0.5 and the gain drops there at once. A frame
        // that already fits allows 1, which leads to the slow release.
        const float allowed = peak * _limiterGain > Audio::Ceiling ? Audio::Ceiling / peak : 1.f;
        if (allowed < _limiterGain)
            _limiterGain = allowed;
        else
            _limiterGain += (1 - _limiterGain) * LimiterRelease;
        // The release may not lift this frame above the ceiling.
        const float gain = std::min(_limiterGain, peak > 0 ? Audio::Ceiling / peak : 1.f);
        mix[i] *= gain;
        mix[i + 1] *= gain;
    }
}

} // namespace fortsack
