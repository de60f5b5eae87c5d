#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace fortsack {

/// The sun: light that travels along its node's +z, with the ambient light that fills the shadows. The
/// first live one lights the world; without one, everything shows in its flat colours.
class Light : public Component {
public:
    void Describe(Fields& fields) override;
    void WhenEnabled() override;
    void WhenDisabled() override;

    static Light* Main();

    Color color = Color::Hex(0xFFF1DC);
    float intensity = 0.55f;
    Color ambient = Color::Hex(0x9AA0B8);
    /// Casts a real shadow map, when the quality allows one.
    bool shadows = true;
};

/// Fog that thickens linearly from `start` to `end`, in world units from the camera, or exponentially with
/// `density` when that is above 0: a share of 1 - e^(-density x distance) is fog. The first live one is used.
class Fog : public Component {
public:
    void Describe(Fields& fields) override;
    void Check() const override;
    void WhenEnabled() override;
    void WhenDisabled() override;

    static Fog* Main();

    Color color = Color::Hex(0xFFFFFF);
    float start = 20;
    float end = 60;
    /// Per world unit.
    float density = 0;
};

} // namespace fortsack
