#pragma once

#include "engine/scene/Component.h"

#include <memory>

namespace fortsack {

class Shaker;
class ShakerPreset;

/// Shakes the run camera through the `Shaker` on its node.
class CameraShaker : public Component {
public:
    static inline Ref<CameraShaker> instance;

    void Describe(Fields& fields) override;
    void Wake() override;

    /// A light shake, as an obstacle gate gives when the crowd first reaches it. It adds to the trauma there
    /// is.
    void PlayLightShake();

private:
    std::shared_ptr<const ShakerPreset> _tapPreset;
    Ref<Shaker> _shaker;
};

} // namespace fortsack
