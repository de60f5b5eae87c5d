/*
 * Loads a section's route points and rejects a route that leaves the track.
 */
#include "gameplay/level/sections/SectionRoute.h"

#include "engine/content/Registered.h"
#include "gameplay/level/sections/Section.h"

#include <cmath>
#include <stdexcept>
#include <string>

namespace fortsack {

void SectionRoute::Describe(Fields& fields) {
    fields("points", _points);
}

void SectionRoute::Check() const {
    // Only x is tested, and the edge itself passes: with a width of 7, 3.5 is accepted and -3.6
    // throws, naming the point's index.
    for (std::size_t i = 0; i < _points.size(); ++i)
        if (std::abs(_points[i].x) > Section::Width / 2)
            throw std::invalid_argument("points[" + std::to_string(i) +
                                        "]: off the track, whose half width is " +
                                        std::to_string(Section::Width / 2));
}

template class Registered<SectionRoute>;

} // namespace fortsack
