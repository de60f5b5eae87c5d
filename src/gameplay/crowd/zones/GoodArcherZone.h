#pragma once

#include "engine/scene/Component.h"
#include "gameplay/crowd/zones/ZoneUnits.h"

#include <vector>

namespace fortsack {

class GuyController;

/// A place where our own archers stop and shoot at the enemies within range, while enemies that come in
/// go for the archers.
class GoodArcherZone : public Component {
public:
    void Start() override;
    void Update() override;
    void TriggerEnter(Collider& other) override;

    /// Our archers that entered, in order.
    const ZoneUnitSet& ZoneGoodGuys() const { return _zoneGoodGuys; }
    /// The enemies that entered, in order.
    const ZoneUnitSet& ZoneBadGuys() const { return _zoneBadGuys; }
    /// The live enemies within range at the last update.
    const std::vector<GuyController*>& AllBadGuys() const { return _allBadGuys; }

private:
    bool guyDidEnter = false;
    std::vector<GuyController*> _allBadGuys;
    std::vector<GuyController*> _aliveGoodGuys;
    std::vector<GuyController*> _aliveBadGuys;
    ZoneUnitSet _zoneBadGuys;
    ZoneUnitSet _zoneGoodGuys;
};

} // namespace fortsack
