#pragma once

#include "engine/scene/Component.h"

#include <vector>

namespace fortsack {

class Node;
class UiRect;

/// Makes the world's labels give way to the run's screens: a gate's number fades out as it climbs under a
/// bar across the top of the view (the HUD's, the start screen's header) instead of showing cut by it, and
/// while a screen that covers the world shows (a result, the revive offer, the lost level), every label
/// fades away.
class WorldLabelVeil : public Component {
public:
    void Describe(Fields& fields) override;
    void LateUpdate() override;
    void WhenDisabled() override;

private:
    /// The lowest part of each bar across the top; a bar counts while it shows.
    std::vector<Ref<UiRect>> _bars;
    /// Screen containers that cover the world while they are on.
    std::vector<Ref<Node>> _covers;
    /// Shares of the view's height: how far below a bar a label's centre must be for none of it to reach
    /// under the bar, and the band below that over which labels come back.
    float _clearance = 0.04f;
    float _fadeBand = 0.05f;
    /// The seconds labels take to fade out or in with a covering screen.
    float _fadeSeconds = 0.2f;
};

} // namespace fortsack
