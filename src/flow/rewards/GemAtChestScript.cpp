/*
 * Adds this gem to the layer's list when it starts, or does nothing when no layer exists.
 */
#include "flow/rewards/GemAtChestScript.h"

#include "engine/content/Registered.h"
#include "flow/rewards/GemUIAnimator.h"

namespace fortsack {

template class Registered<GemAtChestScript>;

void GemAtChestScript::Start() {
    if (GemUIAnimator* gems = GemUIAnimator::instance)
        gems->RegisterGemAtChest(*this);
}

} // namespace fortsack
