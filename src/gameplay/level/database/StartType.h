#pragma once

#include <boost/describe/enum.hpp>

namespace fortsack {

/// The start sections of a theme, by template name; a database writes the name.
BOOST_DEFINE_ENUM_CLASS(StartType, InitialSection1, InitialSection20, InitialSection5, i2x2)

} // namespace fortsack
