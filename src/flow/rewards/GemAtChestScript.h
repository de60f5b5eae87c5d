#pragma once

#include "engine/scene/Component.h"

namespace fortsack {

/// A decoration gem on a chest picture: it registers with the gem layer and is taken away after a burst.
class GemAtChestScript final : public Component {
public:
    void Start() override;
};

} // namespace fortsack
