#pragma once

#include "engine/core/EnumNames.h"
#include "engine/physics/Collider.h"

namespace fortsack {

BOOST_DEFINE_ENUM_CLASS(CapsuleDirection, Vertical, Horizontal)

/// A rectangle with round ends, fitting the box of `size`; the ends lie along `direction`. When that is the
/// box's short side, the capsule is a disc.
class CapsuleCollider : public Collider {
public:
    void Describe(Fields& fields) override;

    Vec2 Size() const { return _size; }
    void SetSize(Vec2 size);
    CapsuleDirection Direction() const { return _direction; }
    void SetDirection(CapsuleDirection direction);

protected:
    void BuildShapes(ShapeSink& sink) const override;

private:
    Vec2 _size{0.5f, 1};
    CapsuleDirection _direction = CapsuleDirection::Vertical;
};

} // namespace fortsack
