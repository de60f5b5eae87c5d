#include "engine/ui/LabelVeil.h"

#include <algorithm>

namespace fortsack {

namespace {

constexpr std::size_t BottomPlane = 2;
constexpr std::size_t TopPlane = 3;

} // namespace

LabelVeil& LabelVeil::Current() {
    static LabelVeil veil;
    return veil;
}

float LabelVeil::Opacity(Vec3 position, const std::array<Plane, 6>* frustum) const {
    const float shared = std::clamp(opacity, 0.0f, 1.0f);
    if (!frustum || top <= 0 || shared <= 0)
        return shared;
    // The top and bottom planes of a view meet at the camera at equal angles to its axis, so a point's
    // distances to them split its height on the screen in the same ratio, whatever its depth.
    const float toTop = (*frustum)[TopPlane].SignedDistance(position);
    const float toBottom = (*frustum)[BottomPlane].SignedDistance(position);
    const float span = toTop + toBottom;
    if (span <= 0)
        return shared;
    const float fromTop = toTop / span;
    if (fromTop <= top)
        return 0;
    if (fade <= 0 || fromTop >= top + fade)
        return shared;
    return shared * (fromTop - top) / fade;
}

} // namespace fortsack
