#include "gameplay/crowd/unit/GuySoundScript.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/Registered.h"
#include "engine/math/Random.h"
#include "engine/scene/Node.h"
#include "flow/SettingsView.h"
#include "gameplay/crowd/unit/GuyController.h"

namespace fortsack {

namespace {

/// Voices sound from a little above the unit (up is -z).
constexpr Vec3 AboveUnit{0, 0, -1};

void PlayOn(AudioSource* source, const std::shared_ptr<AudioClip>& clip) {
    if (!source || !clip)
        return;
    source->clip = clip;
    source->Play();
}

bool IsIdle(const AudioSource* source) {
    return source && !source->IsPlaying();
}

} // namespace

void GuySoundScript::Describe(Fields& fields) {
    fields("stepLSource", stepLSource);
    fields("stepRSource", stepRSource);
    fields("weaponSource", weaponSource);
    fields("voiceSource", voiceSource);
    fields("bounceSource", bounceSource);
    fields("growSource", growSource);
    fields("chargeClips", chargeClips);
}

void GuySoundScript::Update() {
    Follow();
}

void GuySoundScript::Follow() {
    if (GuyController* unit = guy)
        GetNode().SetPosition(unit->GetNode().Position() + AboveUnit);
}

void GuySoundScript::Step(const std::shared_ptr<AudioClip>& clip) {
    Follow();
    const bool wasLeft = left;
    left = !left;
    if (SettingsView::SoundOn())
        PlayOn(wasLeft ? stepRSource : stepLSource, clip);
}

void GuySoundScript::Pushed(const std::shared_ptr<AudioClip>& clip) {
    Follow();
    if (IsIdle(voiceSource) && SettingsView::SoundOn())
        PlayOn(voiceSource, clip);
}

void GuySoundScript::Dead(const std::shared_ptr<AudioClip>& clip) {
    Pushed(clip);
}

void GuySoundScript::Win(const std::shared_ptr<AudioClip>& clip) {
    Follow();
    if (SettingsView::SoundOn())
        PlayOn(voiceSource, clip);
}

void GuySoundScript::Attack(const std::shared_ptr<AudioClip>& clip) {
    Follow();
    if (IsIdle(weaponSource) && SettingsView::SoundOn())
        PlayOn(weaponSource, clip);
}

void GuySoundScript::Charge() {
    Follow();
    if (!voiceSource || voiceSource->IsPlaying() || !SettingsView::SoundOn() || chargeClips.empty())
        return;
    // One shout can't differ from itself: then it repeats rather than looping for ever.
    std::shared_ptr<AudioClip> pick;
    if (chargeClips.size() == 1) {
        pick = chargeClips.front();
    } else {
        do
            pick = chargeClips[Random::Range(0, static_cast<int>(chargeClips.size()))];
        while (pick == voiceSource->clip);
    }
    PlayOn(voiceSource, pick);
}

void GuySoundScript::Grow(const std::shared_ptr<AudioClip>& clip) {
    Follow();
    if (IsIdle(growSource))
        PlayOn(growSource, clip);
}

void GuySoundScript::Bounce(const std::shared_ptr<AudioClip>& clip, float volume) {
    Follow();
    if (!bounceSource)
        return;
    bounceSource->volume = volume;
    PlayOn(bounceSource, clip);
}

void GuySoundScript::Splash(const std::shared_ptr<AudioClip>& clip) {
    Bounce(clip, 1);
}

template class Registered<GuySoundScript>;

} // namespace fortsack
