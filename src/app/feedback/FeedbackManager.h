#pragma once

#include "engine/content/Asset.h"
#include "engine/content/Template.h"
#include "engine/math/Random.h"
#include "framework/pools/GenericPool.h"

#include <memory>
#include <utility>
#include <vector>

namespace fortsack {

class AudioController;
class FeedbackData;

/// Plays feedback assets on pooled emitters that outlive scene loads, and their haptics when the player
/// allows them. One shared asset, bound for the whole process.
class FeedbackManager : public Asset {
public:
    /// The preference that the player's vibration switch is stored under.
    static constexpr const char* HapticsPlayerPrefKey = "vibrateOn";

    FeedbackManager();
    ~FeedbackManager() override;

    void Describe(Fields& fields) override;

    /// Makes the pool on the first call; afterwards empties it and forgets the loops.
    void Initialize();
    /// The haptic at once, and the sound on an emitter from the pool.
    void Play(FeedbackData& feedbackData);
    /// Stops every emitter that loops this asset; each goes back to the pool on its next frame.
    void Stop(const FeedbackData& feedbackData);

    /// Remote configuration allows haptics and the player has turned vibration on.
    static bool HapticsEnabled();

    /// The draws of clips, volumes, pitches and replay intervals. Feedback is only look and sound, so it
    /// keeps a generator of its own: pressing a button never changes how a level plays.
    static RandomGenerator& Randomness();

    /// Emitters playing now, and those waiting to be used.
    std::size_t PlayingCount() const;
    std::size_t IdleCount() const;

private:
    using Emitter = Ref<AudioController>;

    Emitter CreateEmitter();
    void OnAudioComplete(AudioController& emitter);

    Template _emitter;
    std::unique_ptr<GenericPool<Emitter>> _pool;
    std::vector<std::pair<const FeedbackData*, std::vector<Emitter>>> _loopedSounds;
};

} // namespace fortsack
