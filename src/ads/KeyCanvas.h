#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

#include <vector>

namespace fortsack {

class Node;

/// The small overlay that shows, for a moment after each pickup, how many chest-room keys are held.
class KeyCanvas : public Component {
public:
    /// How long the overlay stays after a pickup, in seconds of real time.
    static constexpr float ShowSeconds = 3;

    void Describe(Fields& fields) override;
    /// Hides the overlay and listens to the key manager, when there is one.
    void Wake() override;

    /// Fills as many slots as keys are held, shows the overlay and hides it again a moment later.
    void OnKeyCollected();

private:
    std::vector<Ref<Node>> _disabledKeys;
    std::vector<Ref<Node>> _enableKeys;
    Ref<Node> _root;
};

} // namespace fortsack
