/*
 * Makes `Uid` a required field and instantiates `Registered` for buildings.
 */
#include "meta/castle/BuildingData.h"

#include "engine/content/Registered.h"

namespace fortsack {

void BuildingData::Describe(Fields& fields) {
    fields.Required("Uid", Uid);
}

template class Registered<BuildingData>;

} // namespace fortsack
