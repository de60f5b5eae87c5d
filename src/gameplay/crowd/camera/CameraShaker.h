#pragma once

#include "engine/scene/Component.h"

#include <memory>

namespace fortsack {

class BattleZone;
class Shaker;
class ShakerPreset;

/// Shakes the run camera through the `Shaker` on its node: hard when a fort falls, lightly on each tap of the
/// tap meter and when the crowd first reaches an obstacle gate.
class CameraShaker : public Component {
public:
    static inline Ref<CameraShaker> instance;

    void Describe(Fields& fields) override;
    void Wake() override;
    void WhenDestroyed() override;

    /// A light shake, as an obstacle gate gives when the crowd first reaches it. It adds to the trauma there
    /// is.
    void PlayLightShake();

private:
    void Play(const std::shared_ptr<const ShakerPreset>& preset);

    std::shared_ptr<const ShakerPreset> _castleDoorPreset;
    std::shared_ptr<const ShakerPreset> _tapPreset;
    Ref<Shaker> _shaker;
};

} // namespace fortsack
