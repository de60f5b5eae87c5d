#include "gameplay/crowd/gates/GrowthEffector.h"

#include "engine/content/Registered.h"

namespace fortsack {

void GrowthEffector::Describe(Fields& fields) {
    fields("operation", _operation);
    fields("value", _value);
}

template class Registered<GrowthEffector>;

} // namespace fortsack
