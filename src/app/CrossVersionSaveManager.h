#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace fortsack {

class CrossVersionData;
class PlayerModel;

/// Keeps the preference "coins" in step with the runner's coin currency, and restores from it a balance
/// that the save record lost or that only an older edition kept there.
class CrossVersionSaveManager final : public Component {
public:
    void Describe(Fields& fields) override;
    void Start() override;
    void WhenDestroyed() override;

private:
    Ref<PlayerModel> _playerModel;
    Ref<CrossVersionData> _crossVersionData;
};

} // namespace fortsack
