#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"

#include <memory>

namespace fortsack {

class Material;
class MeshRenderer;

/// Lifts its node by Perlin noise of where it stands, so that a field of props doesn't line up.
class PerlinNoiseOffset : public Component {
public:
    void Describe(Fields& fields) override;
    void Wake() override;
    void Update() override;

private:
    float _increment = 0.1f;
    float _scale = 1;
    float _startingZ = 0;
};

/// Pulses a renderer's glow in a colour, on its own copy of the material.
class EmissionCycleScript : public Component {
public:
    void Describe(Fields& fields) override;
    void Start() override;
    void Update() override;

private:
    Ref<MeshRenderer> renderer;
    std::shared_ptr<Material> material;
    Color color;
    float _startTime = 0;
};

} // namespace fortsack
