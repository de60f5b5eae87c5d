#pragma once

#include "engine/scene/Component.h"

#include <memory>
#include <vector>

namespace fortsack {

class AudioClip;
class AudioSource;
class GuyController;

/// One pooled voice of the crowd: a set of sources that follows the unit it is lent to, one unit above it.
/// The sound service chooses the clips and lends the voice; this only decides which source plays.
class GuySoundScript : public Component {
public:
    void Describe(Fields& fields) override;
    void Update() override;

    /// A footstep, alternately left and right.
    void Step(const std::shared_ptr<AudioClip>& clip);
    /// Only when the voice is idle.
    void Pushed(const std::shared_ptr<AudioClip>& clip);
    void Dead(const std::shared_ptr<AudioClip>& clip);
    /// Even over whatever the voice says.
    void Win(const std::shared_ptr<AudioClip>& clip);
    /// Only when the weapon is idle.
    void Attack(const std::shared_ptr<AudioClip>& clip);
    /// A shout from the voice's own list, never the one it gave last.
    void Charge();
    /// Only when the grow source is idle; growing sounds whatever the sound switch says.
    void Grow(const std::shared_ptr<AudioClip>& clip);
    /// `volume` from 0 to 1.
    void Bounce(const std::shared_ptr<AudioClip>& clip, float volume);
    void Splash(const std::shared_ptr<AudioClip>& clip);

    /// The unit this voice follows, set and cleared by the sound service.
    Ref<GuyController> guy;
    Ref<AudioSource> stepLSource;
    Ref<AudioSource> stepRSource;
    Ref<AudioSource> weaponSource;
    Ref<AudioSource> voiceSource;
    Ref<AudioSource> bounceSource;
    Ref<AudioSource> growSource;
    std::vector<std::shared_ptr<AudioClip>> chargeClips;
    /// The side of the next footstep.
    bool left = false;

private:
    void Follow();
};

} // namespace fortsack
