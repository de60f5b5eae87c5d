/*
 * Turns a feedback asset into a haptic and a sound on a pooled emitter. `Play` takes an emitter,
 * sets its source from the asset and listens for its completion; the emitter's own per-frame check
 * later leads to `OnAudioComplete`, which puts it back. Looping sounds don't end by themselves, so
 * they are also listed by asset for `Stop` to find.
 */
#include "app/feedback/FeedbackManager.h"

#include "app/feedback/AudioController.h"
#include "app/feedback/FeedbackData.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioGroup.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/Registered.h"
#include "engine/math/Random.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/storage/Preferences.h"
#include "flow/KvGameManager.h"

#include <algorithm>

namespace fortsack {
namespace {

/// Any fixed seed: the same script plays the same sounds.
constexpr std::uint64_t FeedbackSeed = 0x7ACC;

} // namespace

FeedbackManager::FeedbackManager() = default;
FeedbackManager::~FeedbackManager() = default;

void FeedbackManager::Describe(Fields& fields) {
    fields.Required("emitter", _emitter);
}

void FeedbackManager::Initialize() {
    if (!_pool) {
        _pool = std::make_unique<GenericPool<Emitter>>([this] { return CreateEmitter(); },
                                                       [](const Emitter& emitter) {
                                                           // The node may already have been destroyed
                                                           // elsewhere, which leaves the reference null.
                                                           if (AudioController* controller = emitter)
                                                               controller->GetNode().Destroy();
                                                       });
    }
    _pool->ClearPool();
    // The list refers to emitters of the pool just cleared, so the two are emptied together.
    _loopedSounds.clear();
}

FeedbackManager::Emitter FeedbackManager::CreateEmitter() {
    Node& node = _emitter.Instantiate();
    // The pool holds on to its emitters between plays, so a scene change must not take them away.
    Scenes::KeepAcrossScenes(node);
    return node.Get<AudioController>();
}

bool FeedbackManager::HapticsEnabled() {
    const bool remoteAllows =
        KvGameManager::gameGlobalsRemoteTune().value_or(GameGlobalsRemote{}).hapticEnabled;
    // A switch that was never stored reads as 0, so haptics stay off until the preference is 1.
    return remoteAllows && Preferences::GetInt(HapticsPlayerPrefKey, 0) == 1;
}

RandomGenerator& FeedbackManager::Randomness() {
    // Made on the first call and shared by all callers, so the order of their draws decides what
    // each one gets.
    static RandomGenerator random(FeedbackSeed);
    return random;
}

void FeedbackManager::Play(FeedbackData& feedbackData) {
    // Comes before the check for clips, so that a feedback with no sound still gives its haptic.
    if (feedbackData.PlayHaptics() && HapticsEnabled())
        PlayHaptic(feedbackData.HapticPreset());

    const auto& clips = feedbackData.Clips();
    // A feedback without sound is only its haptic: an emitter would play nothing.
    if (clips.empty())
        return;
    // Lets a feedback play even if nothing has called `Initialize` yet.
    if (!_pool)
        Initialize();
    const Emitter emitter = _pool->Get();
    AudioController& controller = *emitter;
    controller.GetNode().SetActive(true);
    controller.OnComplete.Set(this, [this](AudioController& done) { OnAudioComplete(done); });

    AudioSource& source = *controller.GetAudioSource();
    RandomGenerator& random = Randomness();
    // The upper bound has to be exclusive for the index to be valid: three clips give 0, 1 or 2.
    source.clip = clips[random.Range(0, static_cast<int>(clips.size()))];
    source.volume = feedbackData.RandomizeVolume()
                        ? random.Range(feedbackData.Volume(), feedbackData.MaxVolume())
                        : feedbackData.Volume();
    source.pitch = feedbackData.RandomizePitch() ? random.Range(feedbackData.Pitch(), feedbackData.MaxPitch())
                                                 : feedbackData.Pitch();
    source.group = feedbackData.MixerChannel();
    source.loop = feedbackData.Looped();
    source.Play();

    if (feedbackData.Looped()) {
        auto entry =
            std::ranges::find_if(_loopedSounds, [&](const auto& e) { return e.first == &feedbackData; });
        // An asset gets one entry, made at its first looped play; further loops of it add their
        // emitters to the same entry.
        if (entry == _loopedSounds.end())
            entry = _loopedSounds.insert(_loopedSounds.end(), {&feedbackData, {}});
        entry->second.push_back(emitter);
    }
}

void FeedbackManager::OnAudioComplete(AudioController& emitter) {
    emitter.GetNode().SetActive(false);
    // `Play` sets this listener afresh each time an emitter is taken, so an idle one carries none.
    emitter.OnComplete.Remove(this);
    if (_pool)
        _pool->Pool(Emitter(emitter));
}

void FeedbackManager::Stop(const FeedbackData& feedbackData) {
    const auto entry =
        std::ranges::find_if(_loopedSounds, [&](const auto& e) { return e.first == &feedbackData; });
    if (entry == _loopedSounds.end())
        return;
    // Silencing the source is enough: the controller's next update finds it silent and raises
    // `OnComplete`, which pools the emitter.
    for (const Emitter& emitter : entry->second)
        if (AudioController* controller = emitter)
            controller->GetAudioSource()->Stop();
    // These emitters will be reused for other sounds, and a second `Stop` would cut those off if
    // they were still listed here.
    entry->second.clear();
}

std::size_t FeedbackManager::PlayingCount() const {
    return _pool ? _pool->Unpooled().size() : 0;
}

std::size_t FeedbackManager::IdleCount() const {
    return _pool ? _pool->IdleCount() : 0;
}

template class Registered<FeedbackManager>;

} // namespace fortsack
