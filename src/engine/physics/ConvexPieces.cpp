/*
 * Splits outlines with holes into convex polygons that keep to the given limits. ConvexPieces
 * cleans the paths, tells outlines from holes by how deep they are nested, and lets Bridge join
 * each hole to its outline. Triangulate cuts the resulting ring into triangles, Merge grows these
 * into larger convex pieces, and SafeHull checks each piece and drops those that miss the limits.
 * Winding matters throughout: outlines run counter-clockwise and holes clockwise before they are
 * bridged. From Triangulate on, pieces are indices into the bridged path, which must stay
 * unchanged until they are turned back into points.
 */
#include "engine/physics/ConvexPieces.h"

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <unordered_map>

namespace fortsack {
namespace {

using Path = std::vector<Vec2>;

// Doubles keep the orientation tests honest for nearly collinear corners of long outlines.
double Cross(Vec2 o, Vec2 a, Vec2 b) {
    // Twice the signed area of the triangle o, a, b: positive for a left turn. (0,0), (1,0), (0,1)
    // gives 1.
    return (double(a.x) - o.x) * (double(b.y) - o.y) - (double(a.y) - o.y) * (double(b.x) - o.x);
}

// The shoelace sum, positive for a counter-clockwise path. Callers use the sign for winding and
// the absolute value for size.
double SignedArea(const Path& path) {
    double twice = 0;
    for (std::size_t i = 0, n = path.size(); i < n; ++i)
        twice += double(path[i].x) * path[(i + 1) % n].y - double(path[(i + 1) % n].x) * path[i].y;
    return twice / 2;
}

constexpr double CollinearTolerance = 1e-9;

// Drops repeated points and corners that lie on a straight line.
Path Clean(const Path& input, float weld) {
    Path path;
    for (Vec2 point : input)
        if (path.empty() || LengthSquared(point - path.back()) > weld * weld)
            path.push_back(point);
    // The path is closed, so points at its end that repeat the first one go too.
    while (path.size() > 1 && LengthSquared(path.front() - path.back()) <= weld * weld)
        path.pop_back();
    // Dropping a corner changes the angles at its neighbours, and the one that slides into its
    // slot is skipped in this pass. Passes therefore repeat until one drops nothing.
    for (bool changed = true; changed && path.size() >= 3;) {
        changed = false;
        for (std::size_t i = 0; i < path.size() && path.size() >= 3; ++i) {
            const std::size_t n = path.size();
            const Vec2 prev = path[(i + n - 1) % n], next = path[(i + 1) % n];
            // The cross product over this length is the corner's distance from the line through
            // its neighbours. With a weld of 0.01, corners within 0.001 of the line go. The lower
            // bound avoids a division by zero at the tip of a spike, where both neighbours
            // coincide.
            const double scale = std::max(1e-12, double(Length(next - prev)));
            if (std::abs(Cross(prev, path[i], next)) / scale <= weld * 0.1) {
                path.erase(path.begin() + static_cast<std::ptrdiff_t>(i));
                changed = true;
            }
        }
    }
    // An empty path tells the caller that nothing with an area is left.
    if (path.size() < 3)
        path.clear();
    return path;
}

bool Contains(const Path& path, Vec2 point) {
    bool inside = false;
    for (std::size_t i = 0, j = path.size() - 1; i < path.size(); j = i++) {
        const Vec2 a = path[i], b = path[j];
        // Counts the edges to the right of the point; an odd count means inside. Comparing with >
        // at both ends counts a corner at the point's own height consistently, and rules out level
        // edges, which would divide by zero.
        if ((a.y > point.y) != (b.y > point.y) &&
            point.x < (double(b.x) - a.x) * (double(point.y) - a.y) / (double(b.y) - a.y) + a.x)
            inside = !inside;
    }
    return inside;
}

// Whether two segments cross at a point inside both; touching ends don't count.
bool Cross(Vec2 a, Vec2 b, Vec2 c, Vec2 d) {
    const double d1 = Cross(a, b, c), d2 = Cross(a, b, d), d3 = Cross(c, d, a), d4 = Cross(c, d, b);
    // Each segment must have its ends strictly on both sides of the other. Bridge needs this
    // strictness, because its cuts start and end on corners of the very paths they are tested
    // against.
    return ((d1 > CollinearTolerance && d2 < -CollinearTolerance) ||
            (d1 < -CollinearTolerance && d2 > CollinearTolerance)) &&
           ((d3 > CollinearTolerance && d4 < -CollinearTolerance) ||
            (d3 < -CollinearTolerance && d4 > CollinearTolerance));
}

bool CrossesAny(Vec2 a, Vec2 b, const Path& path) {
    for (std::size_t i = 0, n = path.size(); i < n; ++i)
        if (Cross(a, b, path[i], path[(i + 1) % n]))
            return true;
    return false;
}

// Joins a hole to the outline by a cut to the nearest corner it can see, so that the result is one outline
// that touches itself along the cut.
void Bridge(Path& outline, const Path& hole, std::span<const Path> others) {
    const std::size_t m = static_cast<std::size_t>(
        std::max_element(hole.begin(), hole.end(), [](Vec2 a, Vec2 b) { return a.x < b.x; }) - hole.begin());
    const Vec2 from = hole[m];
    std::vector<std::size_t> order(outline.size());
    std::iota(order.begin(), order.end(), 0);
    // Nearest corners first; the stable sort keeps equal distances in index order, so the result
    // is repeatable.
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return LengthSquared(outline[a] - from) < LengthSquared(outline[b] - from);
    });
    for (std::size_t k : order) {
        const Vec2 to = outline[k];
        const Vec2 middle = (from + to) * 0.5f;
        // A cut can pass outside the outline or through the hole without properly crossing an
        // edge, for instance from corner to corner. The tests of its middle catch that.
        if (CrossesAny(from, to, outline) || CrossesAny(from, to, hole) || !Contains(outline, middle) ||
            Contains(hole, middle))
            continue;
        // These are the holes still to be joined; the earlier ones are part of the outline by now.
        if (std::any_of(others.begin(), others.end(),
                        [&](const Path& other) { return CrossesAny(from, to, other); }))
            continue;
        // Walks the outline to corner k, goes once round the hole from m back to m, then resumes
        // at k. Both ends of the cut appear twice, so a square with a square hole becomes 4 + 4 +
        // 2 = 10 points.
        Path joined(outline.begin(), outline.begin() + static_cast<std::ptrdiff_t>(k) + 1);
        for (std::size_t i = 0; i <= hole.size(); ++i)
            joined.push_back(hole[(m + i) % hole.size()]);
        joined.insert(joined.end(), outline.begin() + static_cast<std::ptrdiff_t>(k), outline.end());
        outline = std::move(joined);
        return;
    }
    // No corner in sight: the hole touches the outline; leave it out rather than break the outline.
}

bool InTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
    // Expects a counter-clockwise triangle; points on its edges count as inside.
    return Cross(a, b, p) >= -CollinearTolerance && Cross(b, c, p) >= -CollinearTolerance &&
           Cross(c, a, p) >= -CollinearTolerance;
}

using Piece = std::vector<int>;

bool IsEar(const Path& points, const std::vector<int>& ring, std::size_t i) {
    const std::size_t n = ring.size();
    const int a = ring[(i + n - 1) % n], b = ring[i], c = ring[(i + 1) % n];
    // Corners that turn right or run straight can't be cut off as triangles.
    if (Cross(points[a], points[b], points[c]) <= CollinearTolerance)
        return false;
    for (int other : ring) {
        const Vec2 p = points[other];
        // Bridge repeats corners under new indices. Comparing positions as well keeps such a twin
        // from blocking the ear it sits on.
        if (other == a || other == b || other == c || p == points[a] || p == points[b] || p == points[c])
            continue;
        if (InTriangle(p, points[a], points[b], points[c]))
            return false;
    }
    return true;
}

// Cuts a counter-clockwise outline, which may touch itself along cuts, into triangles of corner indices.
std::vector<Piece> Triangulate(const Path& points) {
    std::vector<int> ring(points.size());
    std::iota(ring.begin(), ring.end(), 0);
    std::vector<Piece> triangles;
    // `misses` counts the corners in a row that were no ears; once it reaches the ring's size, a
    // full round has found none.
    std::size_t i = 0, misses = 0;
    while (ring.size() > 3) {
        const std::size_t n = ring.size();
        i %= n;
        if (IsEar(points, ring, i)) {
            triangles.push_back({ring[(i + n - 1) % n], ring[i], ring[(i + 1) % n]});
            ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(i));
            // The ring now has n - 1 corners: with n = 5, cutting corner 0 leads to 3, the last
            // one left.
            i = (i + n - 2) % (n - 1); // The corner before may have become an ear.
            misses = 0;
        } else if (++misses < n) {
            i = (i + 1) % n;
        } else {
            // Only flat or folded corners are left: drop the flattest and go on.
            std::size_t flattest = 0;
            double least = INFINITY;
            for (std::size_t k = 0; k < n; ++k) {
                const double turn = std::abs(
                    Cross(points[ring[(k + n - 1) % n]], points[ring[k]], points[ring[(k + 1) % n]]));
                if (turn < least) {
                    least = turn;
                    flattest = k;
                }
            }
            // No triangle is recorded here, but the ring still shrinks, so the loop is sure to
            // end.
            ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(flattest));
            misses = 0;
        }
    }
    if (ring.size() == 3 && Cross(points[ring[0]], points[ring[1]], points[ring[2]]) > CollinearTolerance)
        triangles.push_back(ring);
    return triangles;
}

bool IsConvex(const Path& points, const Piece& piece) {
    // Straight corners pass, so a merged piece may keep some; SafeHull removes them later.
    for (std::size_t i = 0, n = piece.size(); i < n; ++i)
        if (Cross(points[piece[(i + n - 1) % n]], points[piece[i]], points[piece[(i + 1) % n]]) <
            -CollinearTolerance)
            return false;
    return true;
}

// Joins neighbouring pieces across their shared edge while the result stays convex and small enough. Each
// piece takes in its neighbours in the order of its edges.
void Merge(const Path& points, std::vector<Piece>& pieces, int maxVertices) {
    // A directed edge between two corners, as one number. Looked up only, so the order of the keys changes
    // nothing, and a hash table spares the tree's walks on every edge of every piece.
    const auto edge = [](int from, int to) {
        return static_cast<std::uint64_t>(static_cast<std::uint32_t>(from)) << 32 |
               static_cast<std::uint32_t>(to);
    };
    // Which piece has each directed edge. All pieces run counter-clockwise, so neighbours walk
    // their shared edge in opposite directions and the piece across u-v is the owner of v-u. The
    // two sides of a cut have different indices, so pieces are not joined across it.
    std::unordered_map<std::uint64_t, std::size_t> owner;
    owner.reserve(3 * pieces.size());
    for (std::size_t p = 0; p < pieces.size(); ++p)
        for (std::size_t i = 0; i < pieces[p].size(); ++i)
            owner[edge(pieces[p][i], pieces[p][(i + 1) % pieces[p].size()])] = p;
    std::vector<bool> gone(pieces.size(), false);
    for (std::size_t p = 0; p < pieces.size(); ++p) {
        for (std::size_t i = 0; !gone[p] && i < pieces[p].size();) {
            const Piece& a = pieces[p];
            const int u = a[i], v = a[(i + 1) % a.size()];
            const auto across = owner.find(edge(v, u));
            // Joining loses the two shared corners counted twice: two triangles make 3 + 3 - 2 =
            // 4.
            if (across == owner.end() || across->second == p ||
                static_cast<int>(a.size() + pieces[across->second].size()) - 2 > maxVertices) {
                ++i;
                continue;
            }
            const std::size_t q = across->second;
            const Piece& b = pieces[q];
            const std::size_t j = static_cast<std::size_t>(std::find(b.begin(), b.end(), v) - b.begin());
            Piece merged;
            // Takes all of a from v round to u, then b's corners beyond u. For a = 0,1,2 and b =
            // 0,2,3, which share the edge 2-0, this gives 0,1,2,3.
            for (std::size_t k = 0; k < a.size(); ++k)
                merged.push_back(a[(i + 1 + k) % a.size()]);
            for (std::size_t k = 2; k < b.size(); ++k)
                merged.push_back(b[(j + k) % b.size()]);
            if (!IsConvex(points, merged)) {
                ++i;
                continue;
            }
            // The shared edge now lies inside the piece. The other edges of b must name p, or
            // later lookups would lead to the emptied q. This has to happen before the move and
            // the clear below, since a and b refer into `pieces`.
            owner.erase(edge(u, v));
            owner.erase(edge(v, u));
            for (std::size_t k = 0; k < b.size(); ++k)
                if (const std::uint64_t side = edge(b[k], b[(k + 1) % b.size()]); side != edge(v, u))
                    owner[side] = p;
            pieces[p] = std::move(merged);
            pieces[q].clear();
            gone[q] = true;
            // The merged piece numbers its edges anew and may have room for neighbours refused
            // before, so the search starts over.
            i = 0;
        }
    }
    // Emptied pieces stay until now because `owner` stores positions in the list.
    std::erase_if(pieces, [](const Piece& piece) { return piece.empty(); });
}

} // namespace

// Builds the hull as a lower and an upper chain over the sorted points. The result is
// counter-clockwise without straight corners, or empty when it misses a limit.
std::vector<Vec2> SafeHull(std::span<const Vec2> input, const PieceLimits& limits) {
    Path points;
    for (Vec2 point : input)
        if (std::none_of(points.begin(), points.end(),
                         [&](Vec2 kept) { return LengthSquared(kept - point) < limits.weld * limits.weld; }))
            points.push_back(point);
    if (points.size() < 3)
        return {};
    std::sort(points.begin(), points.end(),
              [](Vec2 a, Vec2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    Path hull(2 * points.size());
    std::size_t k = 0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        // Pops corners that turn right or run straight, so only left turns remain.
        while (k >= 2 && Cross(hull[k - 2], hull[k - 1], points[i]) <= CollinearTolerance)
            --k;
        hull[k++] = points[i];
    }
    // `lower` keeps the way back from popping corners of the finished lower chain.
    for (std::size_t i = points.size() - 1, lower = k + 1; i > 0; --i) {
        while (k >= lower && Cross(hull[k - 2], hull[k - 1], points[i - 1]) <= CollinearTolerance)
            --k;
        hull[k++] = points[i - 1];
    }
    // The way back ends on the starting point, which would otherwise be listed twice.
    hull.resize(k > 0 ? k - 1 : 0);
    // A hull with too many corners is rejected whole, not trimmed.
    if (hull.size() < 3 || static_cast<int>(hull.size()) > limits.maxVertices)
        return {};
    const double area = SignedArea(hull);
    float longest = 0;
    for (std::size_t i = 0; i < hull.size(); ++i)
        longest = std::max(longest, Length(hull[(i + 1) % hull.size()] - hull[i]));
    // Twice the area over the longest edge is exactly the height of a triangle on that edge. For
    // other shapes it is a rougher measure: a 4 by 1 rectangle gives 2.
    if (area < limits.minArea || 2 * area / longest < limits.minThickness)
        return {};
    return hull;
}

std::vector<std::vector<Vec2>> ConvexPieces(std::span<const std::vector<Vec2>> outlines,
                                            const PieceLimits& limits) {
    std::vector<Path> paths;
    for (const Path& outline : outlines)
        if (Path path = Clean(outline, limits.weld);
            !path.empty() && std::abs(SignedArea(path)) >= limits.minArea)
            paths.push_back(std::move(path));

    // How deep each path lies decides whether it is an outline (even) or a hole (odd) and whose hole.
    std::vector<int> depth(paths.size(), 0);
    // One corner stands for the whole path, which holds as long as paths don't cross. A square, a
    // hole in it and an island in the hole get depths 0, 1 and 2, so the island becomes an outline
    // of its own.
    for (std::size_t i = 0; i < paths.size(); ++i)
        for (std::size_t j = 0; j < paths.size(); ++j)
            if (i != j && Contains(paths[j], paths[i][0]))
                ++depth[i];
    std::vector<std::vector<std::size_t>> holesOf(paths.size());
    for (std::size_t i = 0; i < paths.size(); ++i) {
        if (depth[i] % 2 == 0)
            continue;
        // The path count stands for "none yet". Among the containing paths one level up, the
        // smallest wins.
        std::size_t parent = paths.size();
        for (std::size_t j = 0; j < paths.size(); ++j)
            if (depth[j] == depth[i] - 1 && Contains(paths[j], paths[i][0]) &&
                (parent == paths.size() ||
                 std::abs(SignedArea(paths[j])) < std::abs(SignedArea(paths[parent]))))
                parent = j;
        if (parent < paths.size())
            holesOf[parent].push_back(i);
    }

    std::vector<std::vector<Vec2>> result;
    for (std::size_t i = 0; i < paths.size(); ++i) {
        if (depth[i] % 2 != 0)
            continue;
        Path outline = paths[i];
        if (SignedArea(outline) < 0)
            std::reverse(outline.begin(), outline.end());
        std::vector<Path> holes;
        for (std::size_t h : holesOf[i]) {
            holes.push_back(paths[h]);
            // Opposite winding keeps the solid part on the left all along the bridged ring, as the
            // ear test requires.
            if (SignedArea(holes.back()) > 0)
                std::reverse(holes.back().begin(), holes.back().end());
        }
        // Rightmost holes first, so that later cuts can't cross earlier holes' cuts.
        std::stable_sort(holes.begin(), holes.end(), [](const Path& a, const Path& b) {
            const auto right = [](const Path& p) {
                return std::max_element(p.begin(), p.end(), [](Vec2 u, Vec2 v) { return u.x < v.x; })->x;
            };
            return right(a) > right(b);
        });
        for (std::size_t h = 0; h < holes.size(); ++h)
            Bridge(outline, holes[h], std::span(holes).subspan(h + 1));

        std::vector<Piece> pieces = Triangulate(outline);
        Merge(outline, pieces, limits.maxVertices);
        for (const Piece& piece : pieces) {
            Path corners;
            for (int index : piece)
                corners.push_back(outline[index]);
            if (Path hull = SafeHull(corners, limits); !hull.empty())
                result.push_back(std::move(hull));
        }
    }
    return result;
}

} // namespace fortsack
