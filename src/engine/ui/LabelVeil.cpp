#include "engine/ui/LabelVeil.h"

#include <algorithm>

namespace fortsack {

namespace {

constexpr std::size_t LeftPlane = 0;
constexpr std::size_t RightPlane = 1;
constexpr std::size_t BottomPlane = 2;
constexpr std::size_t TopPlane = 3;

} // namespace

LabelVeil& LabelVeil::Current() {
    static LabelVeil veil;
    return veil;
}

float LabelVeil::Opacity(Vec3 position, const std::array<Plane, 6>* frustum, Vec2 halfSize) const {
    const float shared = std::clamp(opacity, 0.0f, 1.0f);
    if (!frustum || (top <= 0 && patches.empty()) || shared <= 0)
        return shared;
    // The top and bottom planes of a view meet at the camera at equal angles to its axis, so a point's
    // distances to them split its height on the screen in the same ratio, whatever its depth; the same holds
    // for the left and right planes across.
    const float toTop = (*frustum)[TopPlane].SignedDistance(position);
    const float toBottom = (*frustum)[BottomPlane].SignedDistance(position);
    const float span = toTop + toBottom;
    if (span <= 0)
        return shared;
    const float fromTop = toTop / span;
    float share = 1;
    if (top > 0) {
        if (fromTop <= top)
            return 0;
        if (fade > 0 && fromTop < top + fade)
            share = (fromTop - top) / fade;
    }
    const float toLeft = (*frustum)[LeftPlane].SignedDistance(position);
    const float toRight = (*frustum)[RightPlane].SignedDistance(position);
    const float spanAcross = toLeft + toRight;
    if (!patches.empty() && spanAcross > 0) {
        // The label's box in shares of the view; the sums of distances are the view's width and height at
        // its depth, a little short of them, so the box errs on the large side.
        const Vec2 centre{toLeft / spanAcross, 1 - fromTop};
        const Vec2 half{halfSize.x / spanAcross, halfSize.y / span};
        const Rect label{centre - half, centre + half};
        // Gaps across are measured in shares of the view's height too, so that a fade band is as wide on
        // either axis.
        const float widthPerHeight = spanAcross / span;
        for (const Rect& patch : patches) {
            const float across =
                std::max(label.min.x - patch.max.x, patch.min.x - label.max.x) * widthPerHeight;
            const float up = std::max(label.min.y - patch.max.y, patch.min.y - label.max.y);
            const float gap = std::max(across, up);
            if (gap <= 0)
                return 0;
            if (patchFade > 0 && gap < patchFade)
                share = std::min(share, gap / patchFade);
        }
    }
    return shared * share;
}

} // namespace fortsack
