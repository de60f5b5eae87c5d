#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace fortsack {

class CanvasGroup;

/// Hides a group of the interface while the admin screen's hide-interface override is in force, for
/// recordings without it.
class HideUIScript : public Component {
public:
    void Describe(Fields& fields) override;
    void WhenEnabled() override;

    /// Applies the override now: the group shows unless the override is in force.
    void UpdateUI();

private:
    Ref<CanvasGroup> _canvasGroup;
};

} // namespace fortsack
