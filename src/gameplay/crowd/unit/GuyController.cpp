#include "gameplay/crowd/unit/GuyController.h"

#include "engine/content/Registered.h"

namespace fortsack {

void GuyController::Describe(Fields& fields) {
    fields("guyType", _guyType);
}

void GuyController::ResetGuy() {
    state = GuyState::Running;
    isFrozen = false;
}

void GuyController::BecomeHero(const Power& /*power*/) {
    _guyType = GoodGuyType::GoodHero;
}

template class Registered<GuyController>;

} // namespace fortsack
