#pragma once

#include "engine/content/Asset.h"
#include "engine/math/Color.h"

#include <boost/describe/enum.hpp>

#include <vector>

namespace fortsack {

/// What a gate does to the units that pass it.
BOOST_DEFINE_ENUM_CLASS(GrowthOperation, Multiply, Subtract)

/// The colour of the multiply gates that show one number.
struct MultiplierColor {
    int multiplier = 2;
    Color color;

    void Describe(Fields& fields);
    int Multiplier() const { return multiplier; }
    const Color& GetColor() const { return color; }
};

/// The colours of the gates: cool ones by multiplier, red for subtracting, all at one alpha.
class GrowthEffectorTheme : public Asset {
public:
    void Describe(Fields& fields) override;

    /// The colour of a gate of that operation and number.
    Color Get(GrowthOperation operation, int value) const;

    std::vector<MultiplierColor> colors;
    Color subtractColor{1, 0, 0, 1};
    Color fallback{1, 1, 1, 1};
    float alpha = 1;
};

} // namespace fortsack
