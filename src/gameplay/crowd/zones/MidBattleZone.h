#pragma once

#include "engine/scene/Component.h"

namespace fortsack {

class GuyController;

/// A fight on the way up the track. Only what units call is here so far.
class MidBattleZone : public Component {
public:
    /// Forgets a unit of the zone that leaves play.
    virtual void RemoveGuy(GuyController& guy) = 0;
};

} // namespace fortsack
