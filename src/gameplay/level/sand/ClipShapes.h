#pragma once

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace fortsack {

/// A shape that digs into the sand.
class IClip {
public:
    virtual ~IClip() = default;
};

/// A shape that a section or battle zone digs into the fresh sand of a level, given the terrain's place.
class IClipInitializable : public IClip {
public:
    virtual void Init(Vec2 terrainPosition) = 0;
};

/// A turned box that digs itself into the sand, centred on its node. Its size and turn are its own fields,
/// whatever the node's rotation and scale.
class BoxClipper : public Component, public IClipInitializable {
public:
    /// No side is shorter than this.
    static constexpr float MinimumSize = 0.1f;

    void Describe(Fields& fields) override;
    void Check() const override;
    void Init(Vec2 terrainPosition) override;

    float Width() const { return _width; }
    void SetWidth(float width);
    float Height() const { return _height; }
    void SetHeight(float height);
    /// Counter-clockwise, in degrees.
    float Rotation() const { return _rotationDegrees; }
    void SetRotation(float degrees) { _rotationDegrees = degrees; }

private:
    float _width = 1;
    float _height = 1;
    float _rotationDegrees = 0;
};

/// A disc that digs itself into the sand, centred on its node.
class CircleClipper : public Component, public IClipInitializable {
public:
    static constexpr float MinimumRadius = 0.1f;

    void Describe(Fields& fields) override;
    void Check() const override;
    void Init(Vec2 terrainPosition) override;

    /// The radius dug, scaled by the node's own x scale when the shape says so.
    float GetRadius() const;
    float Radius() const { return _radius; }
    void SetRadius(float radius);

private:
    float _radius = 1;
    bool _multiplyByXScale = false;
};

} // namespace fortsack
