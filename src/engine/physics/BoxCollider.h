#pragma once

#include "engine/physics/Collider.h"

namespace fortsack {

/// A rectangle centred on the offset. A box too thin for the world is left out of it.
class BoxCollider : public Collider {
public:
    void Describe(Fields& fields) override;

    Vec2 Size() const { return _size; }
    void SetSize(Vec2 size);

protected:
    void BuildShapes(ShapeSink& sink) const override;

private:
    Vec2 _size{1};
};

} // namespace fortsack
