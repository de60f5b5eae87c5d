#pragma once

#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "gameplay/level/powers/PowerType.h"

#include <map>
#include <memory>

namespace fortsack {

class Camera;
class PowerData;
struct Texture;

/// The heroes screen's stage: one hero's model at a time on a turntable, seen by a camera of its own that
/// draws into a texture for the screen to show.
class HeroView : public Component {
public:
    void Describe(Fields& fields) override;
    /// Gives the camera its texture.
    void Wake() override;

    /// Shows the model of this power's hero, made the first time it is asked for.
    void Refresh(const PowerData& data);
    /// What the camera draws into; none without a camera.
    std::shared_ptr<Texture> TargetTexture() const;

    Ref<Node> heroRoot;
    Ref<Camera> heroCamera;
    /// The texture's size in pixels.
    Vec2 textureSize{512, 640};

private:
    std::map<PowerType, Ref<Node>> _heroDictionary;
};

} // namespace fortsack
