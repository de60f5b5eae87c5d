#pragma once

#include "engine/content/Asset.h"

#include <memory>
#include <vector>

namespace fortsack {

class AudioGroup;

/// A setting of the mixer: the volume of each group it names, which `TransitionTo` moves to.
class AudioSnapshot final : public Asset {
public:
    struct GroupVolume {
        std::shared_ptr<AudioGroup> group;
        float volume = 1;

        void Describe(Fields& fields);
    };

    void Describe(Fields& fields) override;
    void Loaded() override;

    const std::vector<GroupVolume>& Volumes() const { return _volumes; }

    /// Moves each named group from its volume now to the snapshot's, evenly over `seconds` of the audio
    /// clock; at 0 at once. It takes over the groups from any transition still under way.
    void TransitionTo(float seconds) const;

private:
    std::vector<GroupVolume> _volumes;
};

} // namespace fortsack
