#pragma once

#include "engine/ui/Text.h"

#include <array>

namespace fortsack {

/// A label placed in the world at its node, turned to face the camera and drawn over the world's meshes, as
/// the numbers on gates are. Its em is in world units, times the node's scale.
class WorldText : public Component {
public:
    void Describe(Fields& fields) override;
    void WhenEnabled() override;
    void WhenDisabled() override;

    const std::string& GetText() const { return _text; }
    void SetText(std::string text) { _text = std::move(text); }
    const Color& GetColor() const { return _color; }
    void SetColor(const Color& color) { _color = color; }
    float Size() const { return _style.size; }
    void SetSize(float size) { _style.size = size; }
    TextLook& Look() { return _look; }

    /// Writes its triangles, facing a camera turned by `cameraRotation`, unless it lies wholly outside the
    /// planes of the camera's view when they are given.
    void Paint(UiPainter& painter, const Quat& cameraRotation, const std::array<Plane, 6>* frustum);

private:
    std::string _text;
    Color _color;
    TextStyle _style{.size = 1, .wrap = false};
    TextLook _look;

    std::string _laidText;
    float _laidSize = 0;
    unsigned _laidGeneration = 0;
    TextLayout _layout;
};

} // namespace fortsack
