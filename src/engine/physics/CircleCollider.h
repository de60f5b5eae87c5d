#pragma once

#include "engine/physics/Collider.h"

namespace fortsack {

/// A disc. Under a stretched node its radius follows the larger scale. A radius of 0 leaves it out of the
/// world.
class CircleCollider : public Collider {
public:
    void Describe(Fields& fields) override;

    float Radius() const { return _radius; }
    void SetRadius(float radius);

protected:
    void BuildShapes(ShapeSink& sink) const override;

private:
    float _radius = 0.5f;
};

} // namespace fortsack
