/*
 * Pairs of group and volume are read from content, checked once on loading, and handed one by one
 * to the mixer's fades.
 */
#include "engine/audio/AudioSnapshot.h"

#include "engine/audio/Audio.h"
#include "engine/audio/AudioGroup.h"
#include "engine/content/Registered.h"

#include <stdexcept>

namespace fortsack {

template class Registered<AudioSnapshot>;

void AudioSnapshot::GroupVolume::Describe(Fields& fields) {
    fields.Required("group", group);
    fields("volume", volume);
}

void AudioSnapshot::Describe(Fields& fields) {
    fields("volumes", _volumes);
}

void AudioSnapshot::Loaded() {
    for (const GroupVolume& entry : _volumes) {
        // Audio::Fade() uses the group without a test for null.
        if (!entry.group)
            throw std::invalid_argument("a snapshot's volume needs a group");
        if (entry.volume < 0 || entry.volume > 1)
            throw std::invalid_argument("a snapshot's volume lies from 0 to 1");
    }
}

void AudioSnapshot::TransitionTo(float seconds) const {
    // Groups that aren't named keep their volume and their fades. For a group listed twice the
    // last entry wins.
    for (const GroupVolume& entry : _volumes)
        Audio::Fade(entry.group, entry.volume, seconds);
}

} // namespace fortsack
