/*
 * Groups form a chain of parents, and Gain() multiplies the volumes up that chain whenever it is
 * asked, so a change to a parent reaches the groups beneath it with nothing to refresh.
 */
#include "engine/audio/AudioGroup.h"

#include "engine/content/Registered.h"

#include <algorithm>
#include <stdexcept>

namespace fortsack {

template class Registered<AudioGroup>;

void AudioGroup::Describe(Fields& fields) {
    fields("parent", _parent);
    fields("volume", _volume);
    fields("muted", _muted);
}

// Describe() works on the fields directly, so the setters apply their checks here.
void AudioGroup::Loaded() {
    SetParent(_parent);
    SetVolume(_volume);
}

void AudioGroup::SetParent(std::shared_ptr<AudioGroup> parent) {
    // A ring of parents would keep Gain() from ending. The old parent stays when this throws.
    for (const AudioGroup* above = parent.get(); above; above = above->_parent.get())
        if (above == this)
            throw std::invalid_argument("an audio group can't be inside itself");
    _parent = std::move(parent);
}

void AudioGroup::SetVolume(float volume) {
    _volume = std::clamp(volume, 0.f, 1.f);
}

float AudioGroup::Gain() const {
    float gain = 1;
    for (const AudioGroup* group = this; group; group = group->_parent.get()) {
        if (group->_muted)
            return 0;
        gain *= group->_volume;
    }
    return gain;
}

} // namespace fortsack
