/*
 * Turns a screen pixel into a point on a plane, overwriting the caller's result on a miss too.
 */
#include "commons/utilities/CameraExtensions.h"

#include "engine/render/Camera.h"

namespace fortsack::CameraExtensions {

bool ScreenToPlanePoint(const Camera& camera, Vec3 pixelPos, const Plane& plane, Vec3& result) {
    const std::optional<Vec3> hit = plane.Intersect(camera.ScreenPointToRay(Vec2(pixelPos)));
    result = hit.value_or(Vec3(0));
    return hit.has_value();
}

} // namespace fortsack::CameraExtensions
