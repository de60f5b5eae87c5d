#pragma once

#include "gameplay/crowd/zones/MidBattleZone.h"

namespace fortsack {

class BoxCollider;
class LevelManager;

/// A mid-battle zone of enemy archers standing in a grid, who shoot at our units within range. Our units
/// that entered it are kept at full health while an archer lives, so only arrows (or a one-hit death)
/// thin them there. The grid keeps to the track and to the zone's engage triggers, so that the crowd can
/// reach every archer; and a fight in which no archer falls for `giveUpSeconds` lets our units go, so that
/// an archer the crowd can't get at never holds the level.
class ArcherZone : public MidBattleZone {
public:
    void Describe(Fields& fields) override;
    void Update() override;

    /// Places the archers: a grid of `enemyRows` rows centred on the zone, or a disc without rows.
    void Init() override;

    /// Our live units within range at the last update.
    const std::vector<GuyController*>& AllGoodGuys() const { return _allGoodGuys; }
    /// Dead archers found by the last update.
    int badGuysKilled = 0;
    /// Our units are no longer sent at the archers, since none has fallen for a while.
    bool GaveUp() const { return _sinceLastFall >= _giveUpSeconds; }

    /// How far inside the sand's sides and the triggers' edges a grid archer stands, in world units.
    static constexpr float EdgeMargin = 0.3f;
    /// The sand runs from −3 to 3 across the track.
    static constexpr float TrackHalfWidth = 3;

private:
    void PlaceGrid(LevelManager& level);
    /// The box of the engage trigger nearest to `position`, and in `inside` its nearest point to it, kept
    /// a margin within its edges; null without box triggers.
    const BoxCollider* NearestTrigger(Vec3 position, Vec3& inside) const;
    /// The nearest point to `position` that is on the track and inside one of the engage triggers.
    Vec3 Reachable(Vec3 position) const;
    /// Sends our units back up the track, off the archers they chase.
    void CallOff();

    float _stepX = 0.5f;
    float _stepY = 0.5f;
    int _enemyCols = 0;
    float _offsetX = 0;
    float _offsetY = 0;
    std::vector<GuyController*> _allGoodGuys;
    float _giveUpSeconds = 8;
    /// Seconds of fighting since an archer last fell, or since the fight began.
    float _sinceLastFall = 0;
    int _lastAlive = 0;
};

} // namespace fortsack
