/*
 * Plays a unit's sounds on separate audio sources for steps, weapon, voice, bounces and growing.
 * The sound methods call Follow first, so a clip starts where the unit is now rather than where
 * the last Update left the node. They then hand the clip to PlayOn, which does nothing if the
 * source or the clip is missing. What differs between them is whether a playing source is left
 * alone or cut off.
 */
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
/// The voice sits one unit above its unit.
constexpr Vec3 VoiceOffset{0, 0, -1};
bool SoundOn() {
    // Without a settings view, sound counts as on.
    const SettingsView* settings = SettingsView::view;
    return !settings || settings->soundOn;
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
    if (guy)
        GetNode().SetPosition(guy->GetNode().Position() + VoiceOffset);
}

void GuySoundScript::PlayOn(AudioSource* source, std::shared_ptr<AudioClip> clip) {
    if (!source || !clip)
        return;
    source->clip = std::move(clip);
    source->Play();
}

void GuySoundScript::Step(std::shared_ptr<AudioClip> clip) {
    Follow();
    const bool wasLeft = left;
    // The side flips even while sound is off, so the alternation doesn't depend on the setting.
    left = !left;
    if (SoundOn())
        PlayOn(wasLeft ? stepRSource.Get() : stepLSource.Get(), std::move(clip));
}

void GuySoundScript::Pushed(std::shared_ptr<AudioClip> clip) {
    Follow();
    // A voice that is still playing wins and the new clip is dropped. Win doesn't ask, so it cuts
    // off whatever the voice is saying.
    if (voiceSource && !voiceSource->IsPlaying() && SoundOn())
        PlayOn(voiceSource.Get(), std::move(clip));
}

void GuySoundScript::Dead(std::shared_ptr<AudioClip> clip) {
    Pushed(std::move(clip));
}

void GuySoundScript::Win(std::shared_ptr<AudioClip> clip) {
    Follow();
    if (SoundOn())
        PlayOn(voiceSource.Get(), std::move(clip));
}

void GuySoundScript::Attack(std::shared_ptr<AudioClip> clip) {
    Follow();
    if (weaponSource && !weaponSource->IsPlaying() && SoundOn())
        PlayOn(weaponSource.Get(), std::move(clip));
}

void GuySoundScript::Charge() {
    Follow();
    if (!voiceSource || voiceSource->IsPlaying() || chargeClips.empty() || !SoundOn())
        return;
    // Draw among the clips other than the last one shouted, so the pick always ends; with a single clip
    // that one is shouted again.
    std::vector<std::shared_ptr<AudioClip>> others;
    // PlayOn leaves its clip on the source, so the one skipped here is whatever the voice played
    // last, be it a charge, a push or a win.
    for (const auto& clip : chargeClips)
        if (clip && clip != voiceSource->clip)
            others.push_back(clip);
    if (others.empty())
        others = chargeClips;
    PlayOn(voiceSource.Get(), others[Random::Range(0, static_cast<int>(others.size()))]);
}

// Unlike the other voices, the growing pop doesn't ask the sound setting.
void GuySoundScript::Grow(std::shared_ptr<AudioClip> clip) {
    Follow();
    if (growSource && !growSource->IsPlaying())
        PlayOn(growSource.Get(), std::move(clip));
}

void GuySoundScript::Bounce(std::shared_ptr<AudioClip> clip, float volume) {
    Follow();
    if (!bounceSource)
        return;
    // The volume stays on the source after the clip ends, which is why Splash passes a full 1
    // instead of relying on what the last bounce left.
    bounceSource->volume = volume;
    PlayOn(bounceSource.Get(), std::move(clip));
}

void GuySoundScript::Splash(std::shared_ptr<AudioClip> clip) {
    Bounce(std::move(clip), 1);
}

template class Registered<GuySoundScript>;

} // namespace fortsack
