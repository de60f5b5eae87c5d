#pragma once

#include <boost/describe/enum.hpp>

namespace fortsack {

/// The elements of the powers, stored as their numbers; the number also picks a power's sprites.
BOOST_DEFINE_ENUM_CLASS(PowerType, none, earth, wind, fire, ice, lightning, water, magnet)

} // namespace fortsack
