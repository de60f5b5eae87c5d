#include "flow/GameInstaller.h"

#include "engine/content/Registered.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "flow/GameInfo.h"
#include "framework/signals/SignalHub.h"
#include "gameplay/crowd/unit/GuyPoolManager.h"

namespace fortsack {

template class Registered<Game::GameManager>;
template class Registered<Game::GameInstaller>;

namespace Game {

void GameManager::Open() {
    GetNode().SetActive(true);
}

void GameManager::Close() {
    GetNode().SetActive(false);
}

void GameInstaller::Describe(Fields& fields) {
    fields("gameManager", _gameManager);
}

void GameInstaller::Setup() {
    if (Scene* scene = GetNode().GetScene())
        for (Node* root : scene->Root().Children())
            if (root != &GetNode())
                root->SetParent(&GetNode());
    // The hub is the project's; a run started without the project's installer keeps one of its own, so that
    // its screens can still announce the game modes.
    if (!HasBinding<SignalHub>())
        FromNew<SignalHub>();
    BindObject(GuyPoolManager::Instance());
    FromNew<GameInfo>();
    if (GameManager* manager = _gameManager)
        BindObject(*manager);
}

} // namespace Game
} // namespace fortsack
