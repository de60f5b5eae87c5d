#pragma once

#include "engine/scene/Component.h"

#include <vector>

namespace fortsack {

class Node;
class UiRect;

/// Makes the world's labels give way to the run's screens: while the HUD shows, a gate's number fades out
/// as it climbs under the HUD's top bar instead of showing cut by it, and while a screen that covers the
/// world shows (a result, the revive offer, the lost level), every label fades away.
class WorldLabelVeil : public Component {
public:
    void Describe(Fields& fields) override;
    void LateUpdate() override;
    void WhenDisabled() override;

private:
    /// The HUD's container; its bar counts only while it is on.
    Ref<Node> _hud;
    /// The lowest part of the HUD's top bar.
    Ref<UiRect> _bar;
    /// Screen containers that cover the world while they are on.
    std::vector<Ref<Node>> _covers;
    /// The share of the view's height below the bar over which labels come back, and the seconds labels take
    /// to fade out or in with a covering screen.
    float _fadeBand = 0.05f;
    float _fadeSeconds = 0.2f;
};

} // namespace fortsack
