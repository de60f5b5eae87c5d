#pragma once

#include "engine/math/Geometry.h"

#include <array>
#include <vector>

namespace fortsack {

/// How the world's labels give way to the screens drawn over them: a label whose centre climbs into the
/// band under the top of the view fades out there, so that no number shows half cut by a bar of the HUD; a
/// label that comes near a control standing below that band (a counter in a corner) fades out as it meets
/// it; and every label is drawn at a shared opacity, which a screen that covers the world lowers.
struct LabelVeil {
    /// The share of the view's height, from its top, in which labels are hidden.
    float top = 0;
    /// The share below it over which they fade back in.
    float fade = 0;
    /// The opacity of every label, from 0 to 1.
    float opacity = 1;
    /// The controls that labels keep off, as shares of the view from its lower left corner, and how near a
    /// label's box may come to one, in shares of the view's height, before it starts to fade.
    std::vector<Rect> patches;
    float patchFade = 0;

    /// The veil that labels are drawn under now; none until a screen sets one.
    static LabelVeil& Current();

    /// The opacity of a label centred at `position`, `halfSize` across and up in world units, seen through a
    /// view bounded by `frustum` (left, right, bottom, top, near, far, normals inwards); without the planes
    /// only the shared opacity applies.
    float Opacity(Vec3 position, const std::array<Plane, 6>* frustum, Vec2 halfSize = Vec2(0)) const;
};

} // namespace fortsack
