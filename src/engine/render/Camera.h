#pragma once

#include "engine/math/Color.h"
#include "engine/math/Geometry.h"
#include "engine/scene/Component.h"

#include <array>
#include <memory>
#include <vector>

namespace fortsack {

struct Texture;

/// Sees the world from its node, along the node's +z with +y up, in its share of the view. The live camera
/// of the lowest depth (the first to go live among equals) is the main one, which the world is drawn
/// through; a live camera of greater depth draws over it, in its own viewport, clearing only the depth
/// there, as a close view of a stage apart from the world (a preview) does. A camera with a target texture
/// draws into it instead, every frame, for the UI to show; it is neither the main camera nor one over it.
class Camera : public Component {
public:
    void Describe(Fields& fields) override;
    void Check() const override;
    void WhenEnabled() override;
    void WhenDisabled() override;

    /// The main camera, or null when none is live.
    static Camera* Main();
    /// The live cameras that draw over the main one, from the lowest depth up.
    static std::vector<Camera*> Overlays();
    /// The live cameras that draw into their target textures, from the lowest depth up.
    static std::vector<Camera*> TextureViews();

    /// Vertical, in degrees.
    float fieldOfView = 60;
    /// 0 keeps the vertical field on a view of any shape. Otherwise a width over height: a view narrower
    /// than that keeps the field across that it would have at that shape, its vertical field growing, so
    /// that a tall phone sees as much of the world's width as a wider one.
    float fitWidthBelowAspect = 0;
    /// Distances from the camera, in world units.
    float nearPlane = 0.3f;
    float farPlane = 1000;
    Color clearColor = {0.19f, 0.3f, 0.47f, 1};
    bool orthographic = false;
    /// Half the height of an orthographic view, in world units.
    float orthographicSize = 5;
    /// Its share of the view, each from 0 to 1: the lower left corner's x and y, then width and height.
    Vec4 viewport{0, 0, 1, 1};
    /// Cameras draw from the lowest depth up.
    float depth = 0;
    /// What it draws into instead of the view, when set; its viewport is then the whole texture.
    std::shared_ptr<Texture> targetTexture;

    /// Width over height of its viewport.
    float Aspect() const;
    /// The vertical field it sees with, in degrees: `fieldOfView`, widened on a view narrower than
    /// `fitWidthBelowAspect`.
    float VerticalFieldOfView() const;
    Mat4 ViewMatrix() const;
    Mat4 ProjectionMatrix() const;
    Mat4 ViewProjection() const { return ProjectionMatrix() * ViewMatrix(); }

    /// The point's place in the camera's viewport, from 0 to 1 across and up, and its distance in front of
    /// the camera in z.
    Vec3 WorldToViewportPoint(Vec3 world) const;
    /// The same in view pixels, from the view's bottom left corner.
    Vec3 WorldToScreenPoint(Vec3 world) const;
    Vec2 ScreenToViewportPoint(Vec2 pixels) const;
    /// From the camera through a point of its viewport, given from 0 to 1; the direction has length 1.
    Ray ViewportPointToRay(Vec2 viewport) const;
    Ray ScreenPointToRay(Vec2 pixels) const { return ViewportPointToRay(ScreenToViewportPoint(pixels)); }

    /// The planes around what the camera sees, their normals pointing inwards: left, right, bottom, top,
    /// near, far.
    const std::array<Plane, 6>& FrustumPlanes() const;

private:
    /// What the planes were last worked out from: every unit asks for them each frame to know whether it is
    /// in view, and the camera moves at most once a frame.
    struct Frustum {
        Mat4 world{0};
        Vec4 lens{0};
        Vec2 range{0};
        bool orthographic = false;
        std::array<Plane, 6> planes;
    };
    mutable Frustum _frustum;
};

/// The planes of a view-projection matrix, normals inwards: left, right, bottom, top, near, far.
std::array<Plane, 6> FrustumPlanes(const Mat4& viewProjection);

/// Whether any of the box may lie inside the planes. It errs towards true near the corners.
bool Intersects(const std::array<Plane, 6>& planes, const Bounds& bounds);

} // namespace fortsack
