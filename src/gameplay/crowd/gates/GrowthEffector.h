#pragma once

#include "engine/scene/Component.h"

#include <boost/describe/enum.hpp>

namespace fortsack {

BOOST_DEFINE_ENUM_CLASS(GrowthOperation, Multiply, Subtract)

/// A gate that multiplies or thins the crowd that runs through it. Only what level building reads is here
/// so far.
class GrowthEffector : public Component {
public:
    void Describe(Fields& fields) override;

    GrowthOperation Operation() const { return _operation; }
    int Value() const { return _value; }

private:
    GrowthOperation _operation = GrowthOperation::Multiply;
    int _value = 2;
};

} // namespace fortsack
