#pragma once

#include "engine/core/Ref.h"
#include "framework/ui/UIScreen.h"

namespace fortsack {

namespace Game {
class GameManager;
}

/// The home's play tab: brings the classic run's world to the front, with the menu music, and takes it away
/// again when another tab opens.
class PlayScreen : public UIScreen<> {
public:
    void Describe(Fields& fields) override;

protected:
    void OnOpening() override;
    void OnClosing() override;

private:
    Ref<Game::GameManager> _gameManager;
};

} // namespace fortsack
