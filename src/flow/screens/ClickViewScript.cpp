/*
 * Passes a drag on to the run's ClickScreen, ignoring the pointer's data; without a run nothing
 * happens.
 */
#include "flow/screens/ClickViewScript.h"

#include "engine/content/Registered.h"
#include "flow/KvGameManager.h"

namespace fortsack {

template class Registered<ClickViewScript>;

void ClickViewScript::Drag(const PointerEvent& /*event*/) {
    if (KvGameManager* run = KvGameManager::instance)
        run->ClickScreen();
}

} // namespace fortsack
