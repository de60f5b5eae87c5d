/*
 * Triangulates an outline by ear clipping: Triangulate walks a ring of point indices, asks Snip
 * whether three neighbours form an ear, and removes the middle one when they do. Area decides the
 * ring's direction first, because Snip and InsideTriangle expect counter-clockwise order.
 */
#include "gameplay/level/sand/Triangulator.h"

#include <algorithm>
#include <limits>

namespace fortsack {
namespace {

// Points on an edge count as inside, so a corner that merely touches a candidate ear blocks it.
bool InsideTriangle(Vec2 a, Vec2 b, Vec2 c, Vec2 p) {
    const float ab = (c.x - b.x) * (p.y - b.y) - (c.y - b.y) * (p.x - b.x);
    const float ca = (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
    const float bc = (a.x - c.x) * (p.y - c.y) - (a.y - c.y) * (p.x - c.x);
    return ab >= 0 && ca >= 0 && bc >= 0;
}

} // namespace

Triangulator::Triangulator(std::vector<Vec2> points) : m_points(std::move(points)) {}

float Triangulator::Area() const {
    const int n = static_cast<int>(m_points.size());
    float doubled = 0;
    for (int previous = n - 1, current = 0; current < n; previous = current++)
        doubled += m_points[previous].x * m_points[current].y - m_points[current].x * m_points[previous].y;
    return doubled * 0.5f;
}

std::vector<std::uint32_t> Triangulator::Triangulate() {
    std::vector<std::uint32_t> indices;
    const int n = static_cast<int>(m_points.size());
    if (n < 3)
        return indices;
    area = Area();
    std::vector<int> ring(n);
    // A clockwise outline is walked backwards, so the ring always turns counter-clockwise.
    for (int i = 0; i < n; ++i)
        ring[i] = area > 0 ? i : n - 1 - i;

    int nv = n;
    // Each pass round the ring must find an ear; one that doesn't means the outline crosses itself.
    int guard = 2 * nv;
    for (int v = nv - 1; nv > 2;) {
        if (guard-- <= 0)
            return indices;
        int u = v;
        if (u >= nv)
            u = 0;
        v = u + 1;
        if (v >= nv)
            v = 0;
        int w = v + 1;
        if (w >= nv)
            w = 0;
        if (Snip(u, v, w, nv, ring)) {
            indices.push_back(static_cast<std::uint32_t>(ring[u]));
            indices.push_back(static_cast<std::uint32_t>(ring[v]));
            indices.push_back(static_cast<std::uint32_t>(ring[w]));
            // Erasing the ear's tip leaves v on the following corner, where the next try begins.
            ring.erase(ring.begin() + v);
            --nv;
            guard = 2 * nv;
        }
    }
    // Reversing the whole list turns each triple (u, v, w) into (w, v, u), which makes the
    // triangles clockwise.
    std::reverse(indices.begin(), indices.end());
    return indices;
}

bool Triangulator::Snip(int u, int v, int w, int n, const std::vector<int>& ring) const {
    const Vec2 a = m_points[ring[u]], b = m_points[ring[v]], c = m_points[ring[w]];
    // Twice the triangle's signed area; anything not above zero is a reflex or flat corner, never
    // an ear.
    if ((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x) < std::numeric_limits<float>::denorm_min())
        return false;
    for (int p = 0; p < n; ++p)
        if (p != u && p != v && p != w && InsideTriangle(a, b, c, m_points[ring[p]]))
            return false;
    return true;
}

} // namespace fortsack
