/*
 * Keeps a list of the live cameras, picks from it the one that draws the view, those that draw
 * over it and those that draw into textures, and converts between world, viewport and pixels.
 * Cameras join the list in WhenEnabled and leave it in WhenDisabled, and the order of joining
 * settles ties in depth. Projection, rays and culling planes all come from the same two matrices,
 * so a change to either reaches all three.
 */
#include "engine/render/Camera.h"

#include "engine/content/Registered.h"
#include "engine/input/Input.h"
#include "engine/render/Lasting.h"
#include "engine/render/Texture.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/gtc/matrix_inverse.hpp>

#include <algorithm>
#include <stdexcept>

namespace fortsack {

template class Registered<Camera>;

namespace {

// Live cameras in the order they went live: the first is the main one.
std::vector<Ref<Camera>>& LiveCameras() {
    static Lasting<std::vector<Ref<Camera>>> cameras;
    return *cameras;
}

} // namespace

void Camera::Describe(Fields& fields) {
    fields("fieldOfView", fieldOfView);
    fields("fitWidthBelowAspect", fitWidthBelowAspect);
    fields("near", nearPlane);
    fields("far", farPlane);
    fields("clearColor", clearColor);
    fields("orthographic", orthographic);
    fields("orthographicSize", orthographicSize);
    fields("viewport", viewport);
    fields("depth", depth);
}

// The conditions are written as the valid case and then negated, so that a NaN, which fails every
// ordered comparison, is refused too.
void Camera::Check() const {
    if (!(fieldOfView > 0 && fieldOfView < 180))
        throw std::invalid_argument("fieldOfView must lie between 0 and 180");
    if (!(fitWidthBelowAspect >= 0))
        throw std::invalid_argument("fitWidthBelowAspect must be 0 or above");
    if (!(nearPlane > 0 && farPlane > nearPlane))
        throw std::invalid_argument("near must be above 0 and below far");
    if (!(orthographicSize > 0))
        throw std::invalid_argument("orthographicSize must be above 0");
    // The corner and size are also checked together: x 0.5 with width 0.75 would end at 1.25 and
    // is refused.
    if (!(viewport.x >= 0 && viewport.y >= 0 && viewport.z > 0 && viewport.w > 0 &&
          viewport.x + viewport.z <= 1 && viewport.y + viewport.w <= 1))
        throw std::invalid_argument("viewport must be a corner and a size within 0 to 1");
}

void Camera::WhenEnabled() {
    LiveCameras().push_back(this);
}

void Camera::WhenDisabled() {
    // Also clears out references whose camera is gone.
    std::erase_if(LiveCameras(),
                  [this](const Ref<Camera>& camera) { return !camera || camera.Get() == this; });
}

Camera* Camera::Main() {
    Camera* main = nullptr;
    // The strict comparison keeps the earlier camera on a tie: depths 1, 0, 0 in live order pick
    // the second.
    for (const Ref<Camera>& camera : LiveCameras())
        if (camera && !camera->targetTexture && (!main || camera->depth < main->depth))
            main = camera.Get();
    return main;
}

std::vector<Camera*> Camera::Overlays() {
    std::vector<Camera*> overlays;
    const Camera* main = Main();
    if (!main)
        return overlays;
    // A camera that ties with the main one in depth is not an overlay. The stable sort below keeps
    // live order among equal depths.
    for (const Ref<Camera>& camera : LiveCameras())
        if (camera && !camera->targetTexture && camera->depth > main->depth)
            overlays.push_back(camera.Get());
    std::stable_sort(overlays.begin(), overlays.end(),
                     [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    return overlays;
}

std::vector<Camera*> Camera::TextureViews() {
    std::vector<Camera*> views;
    for (const Ref<Camera>& camera : LiveCameras())
        if (camera && camera->targetTexture)
            views.push_back(camera.Get());
    std::stable_sort(views.begin(), views.end(),
                     [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    return views;
}

float Camera::Aspect() const {
    // A target with a usable size decides alone, and the viewport is left out of it.
    if (const Texture* target = targetTexture.get(); target && target->width > 0 && target->height > 0)
        return static_cast<float>(target->width) / static_cast<float>(target->height);
    const Vec2 size = View::Size() * Vec2(viewport.z, viewport.w);
    // Before the device reports a size, the portrait shape that the game is laid out for.
    return size.x > 0 && size.y > 0 ? size.x / size.y : 9.f / 16 * viewport.z / viewport.w;
}

float Camera::VerticalFieldOfView() const {
    const float aspect = Aspect();
    if (fitWidthBelowAspect <= 0 || aspect >= fitWidthBelowAspect)
        return fieldOfView;
    // Half the width seen at distance 1, held constant as the view narrows. With a field of 60 and
    // a limit of 1, an aspect of 0.5 gives tan(30°) / 0.5 = 1.155, so a vertical field of about 98
    // degrees.
    const float across = std::tan(Radians(fieldOfView) / 2) * fitWidthBelowAspect;
    return Degrees(2 * std::atan(across / aspect));
}

Mat4 Camera::ViewMatrix() const {
    const Node& node = GetNode();
    // Without the node's scale, which would otherwise stretch the view.
    return glm::inverse(Compose(node.Position(), node.Rotation(), Vec3(1)));
}

Mat4 Camera::ProjectionMatrix() const {
    // Both branches are left-handed with depth from -1 to 1. ViewportPointToRay and the near plane
    // in FrustumPlanes rely on that range, so a change here must be made there too.
    if (orthographic) {
        const float halfWidth = orthographicSize * Aspect();
        return glm::orthoLH_NO(-halfWidth, halfWidth, -orthographicSize, orthographicSize, nearPlane,
                               farPlane);
    }
    return glm::perspectiveLH_NO(Radians(VerticalFieldOfView()), Aspect(), nearPlane, farPlane);
}

Vec3 Camera::WorldToViewportPoint(Vec3 world) const {
    const Vec4 eye = ViewMatrix() * Vec4(world, 1);
    const Vec4 clip = ProjectionMatrix() * eye;
    // A point behind the camera still gets a finite place; its negative z tells callers so.
    const float w = std::abs(clip.w) > 1e-6f ? clip.w : 1e-6f;
    // The z is the distance along the view axis, not the clip depth. Behind a perspective camera w
    // is negative, so x and y come out mirrored.
    return {(clip.x / w + 1) * 0.5f, (clip.y / w + 1) * 0.5f, eye.z};
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
    const Vec3 point = WorldToViewportPoint(world);
    const Vec2 corner(viewport.x, viewport.y), share(viewport.z, viewport.w);
    // In an 800 by 600 view, the middle of a viewport covering the right half is (0.5 + 0.5 * 0.5,
    // 0.5), which is pixel (600, 300).
    const Vec2 pixels = (corner + Vec2(point) * share) * View::Size();
    return {pixels.x, pixels.y, point.z};
}

Vec2 Camera::ScreenToViewportPoint(Vec2 pixels) const {
    const Vec2 size = View::Size();
    // Before the view has a size, this avoids dividing by zero and answers with the viewport's
    // corner.
    if (!(size.x > 0 && size.y > 0))
        return Vec2(0);
    return (pixels / size - Vec2(viewport.x, viewport.y)) / Vec2(viewport.z, viewport.w);
}

// Unprojects the point at both ends of the depth range and joins them, which serves perspective
// and orthographic views alike. The ray starts on the near plane, so distances along it count from
// there and not from the node.
Ray Camera::ViewportPointToRay(Vec2 viewport) const {
    const Mat4 inverse = glm::inverse(ViewProjection());
    const Vec2 ndc = viewport * 2.f - 1.f;
    const auto unproject = [&](float depth) {
        const Vec4 point = inverse * Vec4(ndc, depth, 1);
        return Vec3(point) / point.w;
    };
    const Vec3 nearPoint = unproject(-1);
    return {nearPoint, Normalized(unproject(1) - nearPoint)};
}

// Recomputes the planes only when an input has changed. The lens holds the widened field and the
// aspect, so a resized view or texture counts as a change; any new input to the projection must
// join this key, or stale planes would be returned. The reference points into the cache, which a
// later call may overwrite.
const std::array<Plane, 6>& Camera::FrustumPlanes() const {
    const Mat4& world = GetNode().WorldMatrix();
    const Vec4 lens(VerticalFieldOfView(), Aspect(), orthographicSize, 0);
    const Vec2 range(nearPlane, farPlane);
    if (world != _frustum.world || lens != _frustum.lens || range != _frustum.range ||
        orthographic != _frustum.orthographic) {
        _frustum.world = world;
        _frustum.lens = lens;
        _frustum.range = range;
        _frustum.orthographic = orthographic;
        // Qualified because the member of the same name hides the free function.
        _frustum.planes = fortsack::FrustumPlanes(ViewProjection());
    }
    return _frustum.planes;
}

std::array<Plane, 6> FrustumPlanes(const Mat4& viewProjection) {
    // Each plane is the sum or difference of the matrix's last row and another row.
    const Mat4 rows = glm::transpose(viewProjection);
    // A point is inside when each of its clip x, y and z lies between -w and w. The left plane is
    // thus w + x >= 0, the last row plus the first.
    const Vec4 combinations[6] = {rows[3] + rows[0], rows[3] - rows[0], rows[3] + rows[1],
                                  rows[3] - rows[1], rows[3] + rows[2], rows[3] - rows[2]};
    std::array<Plane, 6> planes;
    for (int i = 0; i < 6; ++i) {
        const float length = Length(Vec3(combinations[i]));
        // Dividing all four numbers by the normal's length makes signed distances come out in
        // world units.
        planes[i] = {Vec3(combinations[i]) / length, combinations[i].w / length};
    }
    return planes;
}

bool Intersects(const std::array<Plane, 6>& planes, const Bounds& bounds) {
    const Vec3 center = bounds.Center();
    const Vec3 extent = bounds.Size() * 0.5f;
    for (const Plane& plane : planes) {
        // The box's reach towards the plane's inside.
        const float reach = glm::dot(extent, glm::abs(plane.normal));
        if (plane.SignedDistance(center) + reach < 0)
            return false;
    }
    return true;
}

} // namespace fortsack
