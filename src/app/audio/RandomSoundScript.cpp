/*
 * Draws a random clip from a list, puts it on the linked audio source and starts it. The source's
 * own clip serves as the memory of the last draw, so no separate history is kept here.
 */
#include "app/audio/RandomSoundScript.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/Registered.h"
#include "engine/math/Random.h"
#include "flow/SettingsView.h"

#include <algorithm>

namespace fortsack {

void RandomSoundScript::Describe(Fields& fields) {
    fields("audioSource", audioSource);
    fields("audioClips", audioClips);
    fields("playOnAwake", playOnAwake);
}

void RandomSoundScript::WhenEnabled() {
    if (playOnAwake)
        Play();
}

void RandomSoundScript::Play() {
    AudioSource* source = audioSource;
    if (!source || !SettingsView::view || !SettingsView::SoundOn() || audioClips.empty())
        return;
    // The front entry stands when there is only one clip, or when every entry equals the clip
    // already set; that clip is then simply played again.
    std::shared_ptr<AudioClip> pick = audioClips.front();
    // Redrawing until the clip changes would never end when every clip is the one already set.
    const bool canDiffer =
        std::ranges::any_of(audioClips, [&](const auto& clip) { return clip != source->clip; });
    if (audioClips.size() > 1 && canDiffer) {
        do
            pick = audioClips[Random::Range(0, static_cast<int>(audioClips.size()))];
        while (pick == source->clip);
    }
    source->clip = pick;
    source->Play();
}

template class Registered<RandomSoundScript>;

} // namespace fortsack
