#pragma once

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace fortsack {

class GuyController;

/// The pop of a unit coming into play: on every reset it bounces from a little larger down to the scale the
/// unit has now.
class SpawnAnimation : public Component {
public:
    void Describe(Fields& fields) override;
    void Wake() override;
    void Update() override;

    void Play();
    /// The unit's scale changed while popping: end on the new one.
    void Retarget(Vec3 scale);

private:
    Ref<GuyController> _guy;
    float _duration = 0.35f;
    float _scaleOffset = 0.15f;
    Vec3 _defaultScale{1};
    Vec3 _maxScale{1};
    float _timePassed = 0;
};

} // namespace fortsack
