#pragma once

#include "gameplay/crowd/zones/MidBattleZone.h"

namespace fortsack {

class LevelManager;

/// A mid-battle zone of enemy archers standing in a grid, who shoot at our units within range. Our units
/// that entered it are kept at full health while an archer lives, so only arrows (or a one-hit death)
/// thin them there, and they charge the archers until none is left: every archer of the grid must stand
/// where the crowd can reach him, on dug ground inside the engage triggers.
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

    /// Where the grid's archer of row `row` and column `column` stands.
    Vec3 GridPosition(int row, int column) const;
    /// Columns of the grid, once placed.
    int EnemyCols() const { return _enemyCols; }

private:
    void PlaceGrid(LevelManager& level);

    float _stepX = 0.5f;
    float _stepY = 0.5f;
    int _enemyCols = 0;
    float _offsetX = 0;
    float _offsetY = 0;
    std::vector<GuyController*> _allGoodGuys;
};

} // namespace fortsack
