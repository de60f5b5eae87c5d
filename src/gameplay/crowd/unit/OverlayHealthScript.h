#pragma once

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace fortsack {

class Node;
class WorldText;

/// A health bar over a boss or hero, which follows its unit in the world, facing the camera by its label.
/// Its fill is a bar node scaled along x from the left.
class OverlayHealthScript : public Component {
public:
    void Describe(Fields& fields) override;
    void LateUpdate() override;

    /// Follows the target and starts full.
    void Init(Node& target, float maxHealth);
    void UpdateHealth(float health);
    /// Forgets the target and destroys the bar.
    void Die();

    float Fill() const { return _fill; }
    Ref<Node> target;
    /// Where the bar sits relative to its target: above its head.
    Vec3 offset{0, 0, -1.6f};
    float maxHealth = 1;

private:
    Ref<Node> _healthImage;
    Ref<WorldText> _healthLabel;
    float _fill = 1;
};

} // namespace fortsack
