/*
 * Ties each power setting to the key under which content supplies its value.
 */
#include "gameplay/level/PowerSettings.h"

#include "engine/content/Codecs.h"

namespace fortsack {

void PowerSettings::Describe(Fields& fields) {
    fields("heroEnabled", heroEnabled);
    fields("unlockAtLevel", unlockAtLevel);
    fields("useNewMissions", useNewMissions);
}

} // namespace fortsack
