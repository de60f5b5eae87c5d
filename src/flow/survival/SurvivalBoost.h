#pragma once

#include "engine/core/Ref.h"

#include <boost/describe/enum.hpp>

#include <cstdint>
#include <memory>
#include <string>

namespace fortsack {

class Sprite;

/// The kinds of survival boost; their values index the lobby's indicators and icons.
BOOST_DEFINE_ENUM_CLASS(SurvivalBoostType, attack, defense, army, knight, power, revive, shield, gems)

/// One offer of the survival lobby, or the state of one of the run's boost indicators.
struct SurvivalBoost {
    SurvivalBoostType type = SurvivalBoostType::attack;
    /// 1 or 2 for attack and defence, the power type for a power, 1 to 4 for gems; on the extra-life
    /// indicator, the count it last showed.
    int index = 0;
    /// What the boost adds.
    int step = 1;
    std::shared_ptr<Sprite> illustration;
    std::shared_ptr<Sprite> icon;
    std::string heading;
    /// 0 for a new boost, else which upgrade arrow shows.
    int upgrade = 0;
};

} // namespace fortsack
