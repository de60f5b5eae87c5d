/*
 * Stores a line of points with the length of each segment, so that Get can turn a fraction of the
 * whole length into a position. Set fills both lists together, and there is one distance fewer
 * than points.
 */
#include "commons/motion/Path.h"

#include "framework/log/GameLog.h"

#include <stdexcept>

namespace fortsack {

void Path::Set(std::span<const Vec3> points) {
    // A refused call leaves the earlier path in place.
    if (points.size() < 2) {
        GameLog::LogWarning("Not enough points in path, cannot create path.");
        return;
    }
    m_points.assign(points.begin(), points.end());
    m_distances.clear();
    _length = 0;
    for (std::size_t i = 1; i < m_points.size(); ++i) {
        m_distances.push_back(fortsack::Length(m_points[i] - m_points[i - 1]));
        _length += m_distances.back();
    }
}

Vec3 Path::Get(float t) const {
    if (m_points.empty())
        return Vec3(0);
    float d = Clamp01(t) * _length;
    std::size_t segment = 0;
    // Stopping at the last segment keeps a rounding remainder from running past the end. For
    // points at x = 0, 10 and 30, t = 0.5 gives d = 15; the first segment takes 10, and 5 of the
    // next 20 leads to x = 15.
    while (segment + 1 < m_distances.size() && d > m_distances[segment]) {
        d -= m_distances[segment];
        ++segment;
    }
    const float length = m_distances[segment];
    // A segment of no length is its start.
    const float along = length > 0 ? Clamp01(d / length) : 0;
    return m_points[segment] + (m_points[segment + 1] - m_points[segment]) * along;
}

const Vec3& Path::operator[](std::size_t index) const {
    if (index >= m_points.size()) {
        GameLog::LogWarning("Trying to access a point outside the array.");
        throw std::out_of_range("a path point past the last");
    }
    return m_points[index];
}

} // namespace fortsack
