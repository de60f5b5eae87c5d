#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace fortsack {

class ClippableTerrain;

/// The enemies' levels in a battle.
struct EnemyInfo {
    int AttackLevel = 0;
    int DefenseLevel = 0;
};

/// What the level tells its final battle.
struct BattleZoneInfo {
    int EnemyCount = 0;
    bool IsBossLevel = false;
    fortsack::EnemyInfo EnemyInfo;
};

/// The final battle at the end of the track, which carries the level's ending. Only what level building
/// calls is here so far: the zone digs its pre-dug shapes and keeps what it was told; its formation comes
/// with the crowd.
class BattleZone : public Component {
public:
    /// Length along the track.
    static constexpr float Height = 14;
    /// Width across the track.
    static constexpr float Width = 7;

    /// Digs the zone's shapes into the fresh sand and keeps the battle's size.
    void Init(ClippableTerrain* terrain, const BattleZoneInfo& info);

    const BattleZoneInfo& Info() const { return _info; }

    /// The level around the zone has been set up.
    Event<> OnInit;
    /// The crowd has reached the zone and the final battle engages.
    Event<> OnBattleInit;
    /// Whether the crowd has won the battle; nothing wins it until the battle is fought.
    bool IsConquered() const { return _conquered; }

private:
    BattleZoneInfo _info;
    bool _conquered = false;
};

} // namespace fortsack
