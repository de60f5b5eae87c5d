#pragma once

#include "engine/core/Ref.h"
#include "framework/ui/UIScreen.h"

namespace fortsack {

namespace Game {
class GameManager;
}

/// The home's survival tab: brings the run's world to the front and starts a survival run at its lobby;
/// closing it leaves survival and rebuilds the classic level.
class SurvivalHomeScreen : public UIScreen<> {
public:
    void Describe(Fields& fields) override;

protected:
    void OnOpening() override;
    void OnClosing() override;

private:
    Ref<Game::GameManager> _gameManager;
};

} // namespace fortsack
