#pragma once

#include "engine/content/Asset.h"

#include <memory>

namespace fortsack {

/// A channel of the mixer that sources play into, such as music or effects. Groups nest: what a group lets
/// through passes its parent too, so muting the master silences everything.
class AudioGroup final : public Asset {
public:
    void Describe(Fields& fields) override;
    /// Throws `std::invalid_argument` when the group is its own ancestor.
    void Loaded() override;

    /// Null for a group at the top.
    const std::shared_ptr<AudioGroup>& Parent() const { return _parent; }
    void SetParent(std::shared_ptr<AudioGroup> parent);

    /// From 0 to 1, as a factor of the amplitude.
    float Volume() const { return _volume; }
    void SetVolume(float volume);
    bool IsMuted() const { return _muted; }
    void SetMuted(bool muted) { _muted = muted; }

    /// The factor that reaches the speakers: the volumes down from the top, or 0 when any of them is muted.
    float Gain() const;

private:
    std::shared_ptr<AudioGroup> _parent;
    float _volume = 1;
    bool _muted = false;
};

} // namespace fortsack
