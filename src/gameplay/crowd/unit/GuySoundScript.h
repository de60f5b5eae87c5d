#pragma once

#include "engine/scene/Component.h"

#include <memory>
#include <vector>

namespace fortsack {

class AudioClip;
class AudioSource;
class GuyController;

/// One pooled voice, which the sound service lends to a unit at a time; it follows the unit about.
class GuySoundScript : public Component {
public:
    void Describe(Fields& fields) override;
    void Update() override;

    void Step(std::shared_ptr<AudioClip> clip);
    void Pushed(std::shared_ptr<AudioClip> clip);
    void Win(std::shared_ptr<AudioClip> clip);
    void Attack(std::shared_ptr<AudioClip> clip);
    /// Shouts a charge clip other than the one it shouted last.
    void Charge();
    void Grow(std::shared_ptr<AudioClip> clip);
    void Bounce(std::shared_ptr<AudioClip> clip, float volume);
    void Splash(std::shared_ptr<AudioClip> clip);
    void Dead(std::shared_ptr<AudioClip> clip);

    /// The unit it follows; set and cleared by the sound service.
    Ref<GuyController> guy;
    Ref<AudioSource> stepLSource, stepRSource, weaponSource, voiceSource, bounceSource, growSource;
    std::vector<std::shared_ptr<AudioClip>> chargeClips;
    /// The side of the next footstep.
    bool left = false;

private:
    void Follow();
    static void PlayOn(AudioSource* source, std::shared_ptr<AudioClip> clip);
};

} // namespace fortsack
