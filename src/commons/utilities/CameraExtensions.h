#pragma once

#include "engine/math/Geometry.h"

namespace fortsack {

class Camera;

namespace CameraExtensions {

/// Where the camera's ray through a point of the view (pixels; z plays no part) meets the plane. False,
/// with the result at the origin, when the ray runs alongside the plane or away from it.
bool ScreenToPlanePoint(const Camera& camera, Vec3 pixelPos, const Plane& plane, Vec3& result);

} // namespace CameraExtensions
} // namespace fortsack
