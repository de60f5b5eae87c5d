/*
 * Runs the music as a small state machine and lends a pool of voices to units. Music requests
 * record their state at once, while the clip change may follow later through CallAfter, timed
 * against the menu loop. Unit sounds take a voice through Acquire, and Bind and Release keep the
 * free list, the used list and the links between unit and voice in agreement. Reset has to run
 * before units can borrow normally, because it fills the free list.
 */
#include "app/audio/SoundManager.h"

#include "app/KvGameGlobals.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSnapshot.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/Registered.h"
#include "engine/math/Random.h"
#include "engine/scene/Scene.h"
#include "flow/KvGameManager.h"
#include "flow/SettingsView.h"
#include "gameplay/crowd/unit/GuyController.h"
#include "gameplay/crowd/unit/GuySoundScript.h"

#include <algorithm>
#include <cmath>

namespace fortsack {

namespace {

/// The win sting starts this share of a half loop before the boundary, so that it leads into the menu loop.
constexpr float WinStingLead = 0.125f;
/// When the boundary is too close for the lead, both move on by this share of a half loop.
constexpr float WinStingPostpone = 0.5f;

// Names for the delayed calls. The win and lose paths share the menu step's name, since both end
// in the same step.
constexpr const char* MenuStepName = "MenuStep";
constexpr const char* GameStepName = "GameStep";
constexpr const char* WinStingName = "WinSting";
constexpr const char* LoseStingName = "LoseSting";

// A null clip still replaces the one on the source, but nothing is started; a null source is
// ignored.
void PlayOn(AudioSource* source, const std::shared_ptr<AudioClip>& clip) {
    if (!source)
        return;
    source->clip = clip;
    if (clip)
        source->Play();
}

template <class T>
void EraseRef(std::vector<Ref<T>>& list, const T& item) {
    std::erase_if(list, [&](const Ref<T>& entry) { return entry.Get() == &item; });
}

template <class T>
bool ContainsRef(const std::vector<Ref<T>>& list, const T& item) {
    return std::ranges::any_of(list, [&](const Ref<T>& entry) { return entry.Get() == &item; });
}

} // namespace

// The free and used lists are not fields here: they start empty, and Reset builds the free list
// from guySounds.
void SoundManager::Describe(Fields& fields) {
    fields("guySounds", _guySounds);
    fields("stepClips", _stepClips);
    fields("weaponClips", _weaponClips);
    fields("pushedClips", _pushedClips);
    fields("deadClips", _deadClips);
    fields("bounceClips", _bounceClips);
    fields("growClips", _growClips);
    fields("winClips", _winClips);
    fields("waterClips", _waterClips);
    fields("musicSource", _musicSource);
    fields("eventSource", _eventSource);
    fields("winMusic", _winMusic);
    fields("loseMusic", _loseMusic);
    fields("startMusic", _startMusic);
    fields("gameLoop", _gameLoop);
    fields("menuLoop", _menuLoop);
    fields("cityLoop", _cityLoop);
    fields("survivalmenuLoop", _survivalmenuLoop);
    fields("survivalgameLoop", _survivalgameLoop);
    fields("allOnSnapshot", _allOnSnapshot);
    fields("allOffSnapshot", _allOffSnapshot);
    fields("soundOffSnapshot", _soundOffSnapshot);
    fields("musicOffSnapshot", _musicOffSnapshot);
    fields("masterOffSnapshot", _masterOffSnapshot);
    fields("winClip", _winClip);
    fields("stepClip", _stepClip);
    fields("pushedClip", _pushedClip);
    fields("deadClip", _deadClip);
    fields("bounceClip", _bounceClip);
    fields("weaponClip", _weaponClip);
    fields("growClip", _growClip);
    fields("waterClip", _waterClip);
}

void SoundManager::Wake() {
    _instance = Ref<SoundManager>(*this);
}

// When the published reference is empty the scenes are searched, and the result is kept so that
// later calls needn't search again.
SoundManager* SoundManager::Instance() {
    if (!_instance)
        _instance = Scenes::FindComponent<SoundManager>();
    return _instance;
}

// ---- Mixer -----------------------------------------------------------------------------------------------

void SoundManager::Reset() {
    // Links are cut on both sides before the lists are rebuilt; otherwise a unit would still point
    // to a voice that the free list offers to others.
    for (const Ref<GuySoundScript>& entry : _guySounds) {
        GuySoundScript* voice = entry;
        if (!voice)
            continue;
        if (GuyController* holder = voice->guy)
            holder->guySound = nullptr;
        voice->guy = nullptr;
        if (AudioSource* source = voice->voiceSource) {
            source->Stop();
            source->loop = false;
        }
    }
    _usedGuySounds.clear();
    _freeGuySounds.clear();
    // A voice entered twice in _guySounds goes into the free list once, so it can't be lent to two
    // units.
    for (const Ref<GuySoundScript>& entry : _guySounds)
        if (entry && !ContainsRef(_freeGuySounds, *entry))
            _freeGuySounds.push_back(entry);
    UpdateSoundSettings(0);
    PlayMenuMusic();
}

// The master switch outranks the other two. With it on, sound on and music off gives
// _musicOffSnapshot, and sound off and music on gives _soundOffSnapshot. A snapshot that isn't set
// leaves the mixer as it was.
void SoundManager::UpdateSoundSettings(float time) {
    const std::shared_ptr<AudioSnapshot>* snapshot = &_masterOffSnapshot;
    if (KvGameGlobals::masterSoundOn) {
        const bool sound = SettingsView::SoundOn();
        const bool music = SettingsView::MusicOn();
        snapshot = sound ? (music ? &_allOnSnapshot : &_musicOffSnapshot)
                         : (music ? &_soundOffSnapshot : &_allOffSnapshot);
    }
    if (*snapshot)
        (*snapshot)->TransitionTo(time);
}

// The player's switches are left untouched, which is what lets EndInterstitial restore the mix by
// reading them again.
void SoundManager::StartInterstitial() {
    if (_masterOffSnapshot)
        _masterOffSnapshot->TransitionTo(InterstitialFade);
}

void SoundManager::EndInterstitial() {
    UpdateSoundSettings(0);
}

// ---- Music -----------------------------------------------------------------------------------------------

float SoundManager::HalfLoop() const {
    return _menuLoop ? _menuLoop->Length() * 0.5f : 0;
}

// The position comes from whatever clip the music source holds, but it is measured against half
// the menu loop. With a half loop of 4 s and a position of 5 s, 1 s has passed since the last
// boundary, so (8 - 1) mod 4 leaves 3 s. Exactly on a boundary the result is 0, not a whole half
// loop.
float SoundManager::TimeToBoundary() const {
    const float h = HalfLoop();
    // Without a menu loop there is no beat to wait for.
    if (h <= 0)
        return 0;
    const float t = _musicSource ? _musicSource->Time() : 0;
    return std::fmod(h * 2 - std::fmod(t, h), h);
}

// The survival flag is compared too, so a change of mode counts as different music even when the
// state is the same.
bool SoundManager::IsAlready(MusicState state) const {
    return _state == state && _survival == KvGameManager::isSurvival;
}

// The mode is read when the step runs, not when it was requested, so a delayed step picks the loop
// for the mode at that moment.
void SoundManager::MenuStep() {
    _survival = KvGameManager::isSurvival;
    PlayOn(_musicSource, _survival ? _survivalmenuLoop : _menuLoop);
}

void SoundManager::GameStep() {
    _survival = KvGameManager::isSurvival;
    PlayOn(_musicSource, _survival ? _survivalgameLoop : _gameLoop);
    PlayOn(_eventSource, _startMusic);
}

// Unlike the game, win and lose requests, this one changes the loop at once, without waiting for a
// boundary.
void SoundManager::PlayMenuMusic() {
    if (!SettingsView::MusicOn() || IsAlready(MusicState::menu))
        return;
    _state = MusicState::menu;
    MenuStep();
}

void SoundManager::PlayGameMusic() {
    if (!SettingsView::MusicOn())
        return;
    // A game step already on its way counts as playing, so a second call doesn't schedule another.
    if (IsAlready(MusicState::game))
        return;
    _state = MusicState::game;
    CallAfter(GameStepName, TimeToBoundary(), [this] { GameStep(); });
}

void SoundManager::PlayWinMusic() {
    if (!SettingsView::MusicOn() || _state == MusicState::menu)
        return;
    // The state becomes menu before either call fires, so a second win or lose request in the
    // meantime returns early and doesn't schedule another sting.
    _state = MusicState::menu;
    const float h = HalfLoop();
    float c = TimeToBoundary();
    // With a half loop of 4 s the lead is 0.5 s. A boundary 3 s away puts the sting at 2.5 s and
    // the loop at 3 s. A boundary 0.2 s away would put the sting at -0.3 s, so both move on by 2
    // s, to 1.7 s and 2.2 s, and the lead stays the same.
    float d = c - h * WinStingLead;
    if (d < 0) {
        d += h * WinStingPostpone;
        c += h * WinStingPostpone;
    }
    CallAfter(WinStingName, d, [this] { PlayOn(_eventSource, _winMusic); });
    CallAfter(MenuStepName, c, [this] { MenuStep(); });
}

void SoundManager::PlayLoseMusic() {
    if (!SettingsView::MusicOn() || _state == MusicState::menu)
        return;
    _state = MusicState::menu;
    const float c = TimeToBoundary();
    // The lose sting has no lead: it and the menu loop are due at the same moment, on separate
    // sources.
    CallAfter(LoseStingName, c, [this] { PlayOn(_eventSource, _loseMusic); });
    CallAfter(MenuStepName, c, [this] { MenuStep(); });
}

void SoundManager::PlayCityMusic() {
    // The state alone isn't enough: if the source holds another clip, the city loop is started
    // again.
    if (_state == MusicState::city && _musicSource && _musicSource->clip == _cityLoop)
        return;
    _state = MusicState::city;
    PlayOn(_musicSource, _cityLoop);
    if (_eventSource)
        _eventSource->Stop();
}

void SoundManager::StopMusic() {
    // Stopped music is in no state: otherwise asking for the same music again would find it "already
    // playing" and leave the player in silence after switching music off and on.
    _state = MusicState::off;
    if (_musicSource)
        _musicSource->Stop();
    if (_eventSource)
        _eventSource->Stop();
}

// ---- Voices ----------------------------------------------------------------------------------------------

std::shared_ptr<AudioClip> SoundManager::RandomClip(const Clips& clips,
                                                    const std::shared_ptr<AudioClip>& excluded) {
    // Drawing again until the clip differs would never end for a list of only the excluded clip.
    const auto allowed = std::ranges::count_if(clips, [&](const auto& clip) { return clip != excluded; });
    // An empty list ends here as well, so the loop below runs only when at least one entry can be
    // accepted. For entries A, A, B with A excluded, it draws until B comes up.
    if (allowed == 0)
        return nullptr;
    for (;;) {
        const auto& clip = clips[Random::Range(0, static_cast<int>(clips.size()))];
        if (clip != excluded)
            return clip;
    }
}

// Keeps the pairing one to one. The unit's former voice goes back to the pool and the voice's
// former holder loses its link before the new pair is joined; skipping either would leave a unit
// pointing to a voice that serves another.
void SoundManager::Bind(GuySoundScript& voice, GuyController& guy) {
    if (GuySoundScript* held = guy.guySound; held && held != &voice)
        Release(*held);
    if (GuyController* holder = voice.guy; holder && holder != &guy)
        holder->guySound = nullptr;
    voice.guy = guy;
    guy.guySound = voice;
    EraseRef(_freeGuySounds, voice);
    if (!ContainsRef(_usedGuySounds, voice))
        _usedGuySounds.push_back(voice);
}

// Stops the voice source, cuts both links and moves the voice to the end of the free list. Acquire
// takes from the front, so the voice that has been free longest is lent first.
void SoundManager::Release(GuySoundScript& voice) {
    if (AudioSource* source = voice.voiceSource)
        source->Stop();
    if (GuyController* holder = voice.guy)
        holder->guySound = nullptr;
    voice.guy = nullptr;
    EraseRef(_usedGuySounds, voice);
    if (!ContainsRef(_freeGuySounds, voice))
        _freeGuySounds.push_back(voice);
}

// A unit keeps its voice from one sound to the next, so a held voice is returned as it is. Null
// means that all voices are lent, and most callers then stay silent.
GuySoundScript* SoundManager::Acquire(GuyController& guy) {
    if (GuySoundScript* held = guy.guySound)
        return held;
    // Empty references are dropped first, because the front entry is dereferenced below without
    // another check.
    std::erase_if(_freeGuySounds, [](const Ref<GuySoundScript>& voice) { return !voice; });
    if (_freeGuySounds.empty())
        return nullptr;
    GuySoundScript& voice = *_freeGuySounds.front();
    Bind(voice, guy);
    return &voice;
}

// The voice is not bound, so it may belong to another unit while it is used here. The entry itself
// can be empty, which callers must check.
GuySoundScript* SoundManager::RotatingVoice() {
    if (_guySounds.empty())
        return nullptr;
    ++_overrideIndex;
    const auto size = static_cast<int>(_guySounds.size());
    // Adding the size keeps the index in range for a negative counter too: with 5 voices, -3 % 5
    // is -3, and (-3 + 5) % 5 is 2.
    return _guySounds[((_overrideIndex % size) + size) % size];
}

void SoundManager::ResetGuy(GuyController& guy) {
    if (GuySoundScript* voice = guy.guySound)
        Release(*voice);
}

void SoundManager::Step(GuyController& guy) {
    if (!SettingsView::SoundOn())
        return;
    if (GuySoundScript* voice = Acquire(guy))
        voice->Step(RandomClip(_stepClips, _stepClip));
}

void SoundManager::Pushed(GuyController& guy) {
    if (!SettingsView::SoundOn())
        return;
    if (GuySoundScript* voice = Acquire(guy))
        voice->Pushed(RandomClip(_pushedClips, _pushedClip));
}

void SoundManager::Bounce(GuyController& guy, float strength) {
    if (!SettingsView::SoundOn())
        return;
    if (GuySoundScript* voice = Acquire(guy))
        voice->Bounce(RandomClip(_bounceClips, _bounceClip), strength);
}

void SoundManager::Splash(GuyController& guy) {
    if (!SettingsView::SoundOn())
        return;
    if (GuySoundScript* voice = Acquire(guy))
        voice->Splash(RandomClip(_waterClips, _waterClip));
}

// Attacks and charges fall back on a rotating voice when the pool has none to lend, so they can
// still be heard in a full crowd.
void SoundManager::Attack(GuyController& guy) {
    if (!SettingsView::SoundOn())
        return;
    GuySoundScript* voice = Acquire(guy);
    if (!voice)
        voice = RotatingVoice();
    if (voice)
        voice->Attack(RandomClip(_weaponClips, _weaponClip));
}

void SoundManager::Charge(GuyController& guy) {
    if (!SettingsView::SoundOn())
        return;
    GuySoundScript* voice = Acquire(guy);
    if (!voice)
        voice = RotatingVoice();
    if (voice)
        voice->Charge();
}

void SoundManager::Dead(GuyController& guy) {
    // Runs before the sound check, so the voice is taken back even with sound off. It also puts
    // that voice in the free list, where Acquire can find it.
    ResetGuy(guy);
    if (!SettingsView::SoundOn())
        return;
    if (GuySoundScript* voice = Acquire(guy))
        voice->Dead(RandomClip(_deadClips, _deadClip));
}

// Looks for an idle voice in the whole pool, lent or not, and takes it from its holder if need be.
// When every voice is playing, the win stays silent.
void SoundManager::Win(GuyController& guy) {
    if (!SettingsView::SoundOn())
        return;
    for (const Ref<GuySoundScript>& entry : _guySounds) {
        GuySoundScript* voice = entry;
        if (!voice || !voice->voiceSource || voice->voiceSource->IsPlaying())
            continue;
        // The voice goes through the pool's lists, so that it is never lent twice.
        Bind(*voice, guy);
        voice->Win(RandomClip(_winClips, _winClip));
        return;
    }
}

// Borrows only the bounce source of the first voice where it is idle. No link or list changes, so
// the unit doesn't come to hold a voice.
void SoundManager::Grow(GuyController& /*guy*/) {
    if (!SettingsView::SoundOn())
        return;
    for (const Ref<GuySoundScript>& entry : _guySounds) {
        GuySoundScript* voice = entry;
        if (voice && voice->bounceSource && !voice->bounceSource->IsPlaying()) {
            voice->Grow(RandomClip(_growClips, _growClip));
            return;
        }
    }
}

template class Registered<SoundManager>;

} // namespace fortsack
