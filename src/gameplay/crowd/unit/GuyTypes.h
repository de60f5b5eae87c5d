#pragma once

#include <boost/describe/enum.hpp>

namespace fortsack {

/// The side a unit fights for.
BOOST_DEFINE_ENUM_CLASS(Faction, Good, Bad)

/// The kinds of good unit; the names are also the resource paths of their templates.
BOOST_DEFINE_ENUM_CLASS(GoodGuyType, GoodGuy, LargeKnight, GoodArcher, GoodHero)

/// What a unit is doing.
BOOST_DEFINE_ENUM_CLASS(GuyState, Running, RunningToTargetGuy, RunningToTargetPos, Climbing, Dead, Aiming)

} // namespace fortsack
