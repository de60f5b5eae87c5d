#pragma once

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace fortsack {

class AudioSource;

/// The sound of the finger in the sand: a looping scrape that swells while the finger is cutting fresh sand,
/// the louder the faster it cuts, and fades as soon as it stops or runs along a channel already dug.
class DigSound : public Component {
public:
    void Describe(Fields& fields) override;
    void Update() override;

    /// The level that the scrape is easing towards now, from 0 to 1.
    float Target() const { return _target; }

private:
    Ref<AudioSource> _source;
    /// Sand cut a second, in world units², that sounds at full volume.
    float _fullRate = 6;
    float _volume = 0.5f;
    /// Seconds in which the level comes most of the way up, and goes most of the way down.
    float _attackSeconds = 0.03f;
    float _releaseSeconds = 0.08f;
    /// Where the finger's last cut ended; a cut is new when it moves.
    Vec3 _lastCutAt{0};
    float _level = 0;
    float _target = 0;
};

} // namespace fortsack
