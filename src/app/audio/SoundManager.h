#pragma once

#include "engine/core/EnumNames.h"
#include "engine/scene/Component.h"

#include <memory>
#include <vector>

namespace fortsack {

class AudioClip;
class AudioSnapshot;
class AudioSource;
class GuyController;
class GuySoundScript;

BOOST_DEFINE_ENUM_CLASS(MusicState, off, menu, game, city)

/// The run's music and the crowd's voices. Music moves between the menu, game and city loops, with win and
/// lose stings on a second source, and changes on the beat of the menu loop. The mixer follows the player's
/// sound and music switches through snapshots. Units borrow voices from a fixed pool, so that only as many
/// can be heard at once as there are voices.
class SoundManager : public Component {
public:
    void Describe(Fields& fields) override;
    void Wake() override;

    /// The published manager, or the first one in the loaded scenes; null when there is none.
    static SoundManager* Instance();

    /// Frees every voice, applies the mixer settings at once and plays the menu loop.
    void Reset();
    /// Moves the mixer to the snapshot for the current switches over `time` seconds.
    void UpdateSoundSettings(float time);

    void PlayMenuMusic();
    /// The game loop from the next half-loop boundary, with the start cue.
    void PlayGameMusic();
    /// The win sting just ahead of the boundary, then the menu loop.
    void PlayWinMusic();
    void PlayLoseMusic();
    /// The city loop now, whatever the music switch: the snapshot keeps it silent when music is off.
    void PlayCityMusic();
    /// Stops both sources.
    void StopMusic();

    /// Fades everything out while an ad plays.
    void StartInterstitial();
    void EndInterstitial();

    void Step(GuyController& guy);
    void Attack(GuyController& guy);
    void Charge(GuyController& guy);
    void Pushed(GuyController& guy);
    /// `strength` is the bounce's volume, from 0 to 1.
    void Bounce(GuyController& guy, float strength);
    void Splash(GuyController& guy);
    void Grow(GuyController& guy);
    void Win(GuyController& guy);
    void Dead(GuyController& guy);
    /// Takes back the unit's voice, if it has one.
    void ResetGuy(GuyController& guy);

    MusicState State() const { return _state; }
    const std::vector<Ref<GuySoundScript>>& FreeGuySounds() const { return _freeGuySounds; }
    const std::vector<Ref<GuySoundScript>>& UsedGuySounds() const { return _usedGuySounds; }

    /// How long the mixer takes to fall silent when an ad starts.
    static constexpr float InterstitialFade = 1;

private:
    using Clips = std::vector<std::shared_ptr<AudioClip>>;

    /// A clip from the list, never `excluded`; null when the list has no other.
    static std::shared_ptr<AudioClip> RandomClip(const Clips& clips,
                                                 const std::shared_ptr<AudioClip>& excluded);

    /// Seconds to the next half-loop boundary of the menu loop, and the half loop itself.
    float HalfLoop() const;
    float TimeToBoundary() const;
    /// Whether the state is already sounding as asked, so that asking again changes nothing.
    bool IsAlready(MusicState state) const;
    void MenuStep();
    void GameStep();

    GuySoundScript* Acquire(GuyController& guy);
    /// Lends the voice to the unit, taking it from whoever held it.
    void Bind(GuySoundScript& voice, GuyController& guy);
    void Release(GuySoundScript& voice);
    /// The next voice in turn, for units without one of their own; null for an empty pool.
    GuySoundScript* RotatingVoice();

    static inline Ref<SoundManager> _instance;

    MusicState _state = MusicState::off;
    std::vector<Ref<GuySoundScript>> _guySounds;
    std::vector<Ref<GuySoundScript>> _freeGuySounds;
    std::vector<Ref<GuySoundScript>> _usedGuySounds;
    Clips _stepClips, _weaponClips, _pushedClips, _deadClips, _bounceClips, _growClips, _winClips,
        _waterClips;
    Ref<AudioSource> _musicSource;
    Ref<AudioSource> _eventSource;
    std::shared_ptr<AudioClip> _winMusic, _loseMusic, _startMusic;
    std::shared_ptr<AudioClip> _gameLoop, _menuLoop, _cityLoop, _survivalmenuLoop, _survivalgameLoop;
    std::shared_ptr<AudioSnapshot> _allOnSnapshot, _allOffSnapshot, _soundOffSnapshot, _musicOffSnapshot,
        _masterOffSnapshot;
    std::shared_ptr<AudioClip> _winClip, _stepClip, _pushedClip, _deadClip, _bounceClip, _weaponClip,
        _growClip, _waterClip;
    int _overrideIndex = 0;
    bool _survival = false;
};

} // namespace fortsack
