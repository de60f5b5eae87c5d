#pragma once

#include "engine/scene/Component.h"

#include <vector>

namespace fortsack {

class Node;
class UiRect;

/// Makes the world's labels give way to the run's screens: a gate's number fades out as it climbs under a
/// bar across the top of the view (the HUD's, the start screen's header) or comes up beside a control in a
/// corner below it (the gem counter) instead of showing cut by it or under it, and while a screen that
/// covers the world shows (a result, the revive offer, the lost level), every label fades away.
class WorldLabelVeil : public Component {
public:
    void Describe(Fields& fields) override;
    void LateUpdate() override;
    void WhenDisabled() override;

private:
    /// The lowest part of each bar across the top; a bar counts while it shows.
    std::vector<Ref<UiRect>> _bars;
    /// Controls below the bars that labels keep off; each counts while it shows.
    std::vector<Ref<UiRect>> _corners;
    /// Screen containers that cover the world while they are on.
    std::vector<Ref<Node>> _covers;
    /// Shares of the view's height: how far below a bar a label's centre must be for none of it to reach
    /// under the bar, and the band below that over which labels come back.
    float _clearance = 0.04f;
    float _fadeBand = 0.05f;
    /// How near, in shares of the view's height, a label's box may come to a corner's before it fades.
    float _cornerFade = 0.03f;
    /// The seconds labels take to fade out or in with a covering screen.
    float _fadeSeconds = 0.2f;
};

} // namespace fortsack
