#pragma once

#include "engine/core/Event.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/LifeRef.h"

#include <array>
#include <string_view>
#include <vector>

namespace fortsack {

class ClippableTerrain;
class GuyController;
class IClipInitializable;
class Node;

/// The strength the level builder gives the enemies of a zone; the enemies take their stats from the
/// player's progress, so the zone carries it without reading it.
struct EnemyInfo {
    int AttackLevel = 0;
    int DefenseLevel = 0;
};

/// What the level builder tells a final zone to field.
struct BattleZoneInfo {
    int EnemyCount = 0;
    bool IsBossLevel = false;
    fortsack::EnemyInfo EnemyInfo;
};

/// The hand-drawn enemy formations: 11 rows of 11 slots, row 0 farthest up the track. A slot is "." or a
/// rank character; ranks fill in the order of `Ranks`.
namespace BattleFormations {

constexpr int Count = 10;
constexpr int Size = 11;
constexpr std::string_view Ranks = "123456789ABC";

using Formation = std::array<std::string_view, Size>;
const std::array<Formation, Count>& Table();

/// The slots of a formation in spawn order: rank by rank, nearest row first, and within a row from the
/// centre outwards, left before right. x is the column offset times the spacing; y counts down the track
/// from `topY`.
std::vector<Vec2> Slots(int formation, float topY, float spacing);

} // namespace BattleFormations

/// The final battle at the top of the track: an enemy army in formation (or a boss) that holds its ground
/// until our soldiers step into the engage area, then fights pair by pair until every enemy of the zone is
/// dead, which conquers the zone and sends the survivors up the staircase.
class BattleZone : public Component {
public:
    /// The zone's footprint across and along the track; the level builder places its centre `Height` / 2
    /// above the last section.
    static constexpr float Width = 7;
    static constexpr float Height = 14;
    /// Formations are drawn from this many.
    static constexpr int FormationCount = BattleFormations::Count;
    /// A count this close to a formation's size takes the whole formation.
    static constexpr int FormationSlack = 4;
    /// From this count on, the largest formation is fielded whole.
    static constexpr int FullFormationCount = 117;
    /// A boss is at least this many times as strong as an ordinary unit.
    static constexpr int MinBossMultiplier = 10;
    /// The boss stands this far down the track from the zone's centre.
    static constexpr float BossOffset = 1;

    /// Raised at the end of every `Init`.
    Event<> OnInit;
    /// Raised once, when the zone is conquered.
    Event<> OnConquered;
    /// Raised once, at the first engagement.
    Event<> OnBattleInit;
    /// Raised right after `OnConquered`, with the zone.
    static inline Event<BattleZone&> OnBattleZoneConquered;

    void Describe(Fields& fields) override;
    void Wake() override;
    void Start() override;
    void Update() override;

    /// Digs the engage shape into the sand, then fields the enemies; without a terrain the shape is laid
    /// from the world's origin.
    void Init(ClippableTerrain* terrain, const BattleZoneInfo& info);
    /// Hands the engage shape to the terrain.
    void Clip(ClippableTerrain& terrain, int fingerId);
    /// Fields the enemies of a new level and waits for our soldiers.
    void Init(const BattleZoneInfo& info);
    /// Whether the point lies in the engage rectangle, edges included.
    bool InBattleZone(Vec2 point) const;

    /// What the level builder asked for last.
    const BattleZoneInfo& Info() const { return _info; }
    bool Conquered() const { return _conquered; }
    /// Zone enemies not yet dead: as placed until the first engaged update, then as last counted.
    int RemainingBadGuys() const { return _remainingBadGuys; }
    int TotalBadGuys() const { return static_cast<int>(_zoneBadGuys.size()); }
    /// Where the last live enemy stood at the last update.
    Vec3 lastMansPos{0};

    Ref<Node> endLevelMarker;
    /// Shown where the last enemy stood, in the cohort that rewards the last kill.
    Ref<Node> lastGem;

private:
    void SpawnBadGuys(int count, const EnemyInfo& info);
    void SpawnBadBoss(int count);
    std::vector<Vec2> ParseFormation(int formation) const;
    void SpawnAt(Vec2 slot);
    void UpdateTargets();
    void BeginBattle();
    void Conquer();
    void PairUp();

    BattleZoneInfo _info;
    int _enemiesCount = 0;
    float _distanceBetweenGuys = 0.3f;
    float _YOffset = 0;
    Vec2 _engageZoneSize{Width, Height};
    float _targetUpdateFrequenceSeconds = 0.25f;

    Ref<Component> _clip;
    bool _conquered = false;
    int _remainingBadGuys = 0;
    // A pooled unit comes back as another: these sets hold one life of each, which reads as gone once it
    // ends, so a reused unit never passes for a live enemy of this zone.
    std::vector<LifeRef<GuyController>> _aliveGoodGuys;
    std::vector<LifeRef<GuyController>> _aliveBadGuys;
    std::vector<LifeRef<GuyController>> _zoneBadGuys;
    float _updateTargetTimePassed = 0;
    bool _onBattleInit = false;
};

/// Fields its zone by itself when it starts: an empty zone, which our soldiers conquer on arrival.
class AwakeBattleZoneSpawner : public Component {
public:
    void Start() override;
};

} // namespace fortsack
