#pragma once

#include "engine/scene/Component.h"
#include "gameplay/crowd/zones/ZoneUnits.h"
#include "gameplay/level/IInitializable.h"

#include <vector>

namespace fortsack {

class EngageZoneTrigger;
class GuyController;

/// A fight on the way up the track: enemies scattered in a disc, which our units fight once they run into
/// the zone's engage triggers. The zone pairs whoever is alive on both sides every frame.
class MidBattleZone : public Component, public IInitializable {
public:
    void Describe(Fields& fields) override;
    /// Listens to the engage triggers among its children.
    void Wake() override;
    void Start() override;
    void Update() override;

    /// Places the zone's enemies and forgets any earlier fight.
    void Init() override;
    /// A unit of ours ran into the zone: it charges, and the first one starts the battle's power.
    virtual void OnZoneEnter(GuyController& guy);
    /// Forgets a unit of the zone that leaves play.
    void RemovedGuy(GuyController& guy);

    /// All the zone's enemies were dead at the last update.
    bool Conquered() const { return _conquered; }
    /// The zone's enemies alive at the last update.
    int RemainingBadGuys() const { return _remainingBadGuys; }
    /// The enemies the zone placed, in order.
    const ZoneUnitSet& ZoneBadGuys() const { return _zoneBadGuys; }
    /// Our units that entered the zone, in order.
    const ZoneUnitSet& ZoneGoodGuys() const { return _zoneGoodGuys; }

    /// Rows of an archer zone's grid.
    int enemyRows = 1;

protected:
    /// Counts the zone's live and dead enemies into `_aliveBadGuys`, `Conquered` and `RemainingBadGuys`;
    /// gives the dead.
    int CountBadGuys();
    /// A point inside the zone's disc.
    Vec3 ScatterPosition() const;

    int _enemiesCount = 0;
    float _spawnRadius = 1;
    bool _initOnStart = false;
    bool _conquered = false;
    int _remainingBadGuys = 0;
    std::vector<GuyController*> _aliveGoodGuys;
    std::vector<GuyController*> _aliveBadGuys;
    ZoneUnitSet _zoneBadGuys;
    ZoneUnitSet _zoneGoodGuys;
    std::vector<EngageZoneTrigger*> _triggers;
    /// The checkpoint call was made, so the power is not started again.
    bool guyDidEnter = false;
};

} // namespace fortsack
