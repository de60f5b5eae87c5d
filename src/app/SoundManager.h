#pragma once

#include "engine/scene/Component.h"

namespace fortsack {

class GuyController;

/// The run's music and voice service, which lends its pooled voices to units. Only the unit voices are
/// here so far, and without the service in the scene units are silent.
class SoundManager : public Component {
public:
    /// The run scene's sound service, when there is one.
    static inline Ref<SoundManager> Instance;
    void Wake() override { Instance = this; }

    void Step(GuyController& guy);
    void Attack(GuyController& guy);
    void Charge(GuyController& guy);
    void Bounce(GuyController& guy, float strength);
    void Splash(GuyController& guy);
    void Grow(GuyController& guy);
    void Win(GuyController& guy);
    void Dead(GuyController& guy);
    /// Takes the unit's voice back.
    void ResetGuy(GuyController& guy);
};

} // namespace fortsack
