#pragma once

#include "engine/scene/Component.h"
#include "framework/injection/Installer.h"

namespace fortsack::Game {

/// The root of the classic game world, which the home navigation switches on and off.
class GameManager : public Component {
public:
    /// Switches the run's world on.
    void Open();
    /// Switches it off, and the whole run with it.
    void Close();
};

/// The run scene's installer: it gathers the scene under its own node and binds the run's services.
class GameInstaller : public Installer {
public:
    void Describe(Fields& fields) override;

protected:
    void Setup() override;

private:
    Ref<GameManager> _gameManager;
};

} // namespace fortsack::Game
