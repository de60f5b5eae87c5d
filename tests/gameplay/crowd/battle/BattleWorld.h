#pragma once

#include "engine/content/Content.h"
#include "engine/scene/Node.h"
#include "flow/screens/CoinManager.h"
#include "gameplay/crowd/battle/BattleZone.h"
#include "gameplay/crowd/unit/UnitWorld.h"

#include <string>

namespace fortsack::testing {

/// The unit world with a coin counter, and the meadow's final zones to place in it.
class BattleWorld : public UnitWorld {
protected:
    static constexpr std::string_view Stairs = "Level/Sections/Zoning/Basic/FinalBattleZoneClimbStairs";

    BattleWorld() { Node::Create("Coins").Add<CoinManager>(); }

    /// A fresh zone from its template, centred at y along the track; not yet given its enemies.
    static BattleZone& Zone(std::string_view path = Stairs, float y = 20) {
        Node& node = Content::LoadTemplate(path).Clone(nullptr, {0, y, 0});
        return node.Get<BattleZone>();
    }
};

} // namespace fortsack::testing
