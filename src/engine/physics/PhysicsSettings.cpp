/*
 * Reads the physics settings by field name, parses the layer exclusions and rejects values the
 * solver can't use.
 */
#include "engine/physics/PhysicsSettings.h"

#include "engine/content/Registered.h"

#include <stdexcept>

namespace fortsack {

template class Registered<PhysicsSettings>;

void Codec<LayerExclusion>::Read(const Reader& reader, LayerExclusion& value) {
    // Unknown keys fail, so a misspelt "wiht" is reported instead of silently ignored.
    for (const std::string& key : reader.Keys())
        if (key != "layer" && key != "with")
            reader.Member(key).Fail("is no field of a layer exclusion");
    value.layer = ReadLayer(reader.Member("layer"));
    value.with = ReadValue<LayerMask>(reader.Member("with"));
}

void PhysicsSettings::Describe(Fields& fields) {
    fields("ignore", ignore);
    fields("velocityIterations", velocityIterations);
    fields("positionIterations", positionIterations);
    fields("discreteTravel", discreteTravel);
}

void PhysicsSettings::Loaded() {
    if (velocityIterations < 1 || positionIterations < 1)
        throw std::invalid_argument("the solver needs at least one iteration of each kind");
    // Written as a negation so that NaN is refused too; `discreteTravel < 0` would let it through.
    if (!(discreteTravel >= 0))
        throw std::invalid_argument("discreteTravel can't be negative");
}

} // namespace fortsack
