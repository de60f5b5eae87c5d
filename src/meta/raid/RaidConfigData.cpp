/*
 * Binds the raid tuning to its field name and registers the type.
 */
#include "meta/raid/RaidConfigData.h"

#include "engine/content/Registered.h"

namespace fortsack {

void RaidConfigData::Describe(Fields& fields) {
    fields("MinUnitForRaid", MinUnitForRaid);
}

template class Registered<RaidConfigData>;

} // namespace fortsack
