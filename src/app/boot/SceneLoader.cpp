#include "app/boot/SceneLoader.h"

#include "engine/core/Log.h"
#include "engine/scene/Scene.h"

#include <algorithm>

namespace fortsack {

SceneLoader::SceneLoader(std::string sceneToActivate) : _sceneToActivate(std::move(sceneToActivate)) {}

void SceneLoader::AddScene(const std::string& sceneName) {
    Scene& scene = Scenes::Load(sceneName);
    scene.held = !_isActivated;
    _operations.emplace_back(scene);
}

void SceneLoader::AddScenes(std::span<const std::string> sceneNames) {
    for (const std::string& name : sceneNames)
        AddScene(name);
}

void SceneLoader::ActivateScenes() {
    _isActivated = true;
    for (const Ref<Scene>& operation : _operations)
        if (Scene* scene = operation)
            scene->held = false;
}

bool SceneLoader::Step() {
    if (_ended)
        return false;
    float sum = 0;
    bool allDone = true;
    for (const Ref<Scene>& operation : _operations) {
        // A scene unloaded meanwhile has nothing left to wait for.
        const Scene* scene = operation;
        const float progress = scene ? scene->Progress() : 1;
        sum += progress;
        allDone = allDone && progress >= 1;
    }
    if (!OnProgressChanged.IsEmpty())
        // With nothing to load yet there is no progress to show, rather than a division by zero.
        OnProgressChanged(_operations.empty() ? 0 : sum / static_cast<float>(_operations.size()));
    // Nothing added is nothing loaded: otherwise a loader released before its first scene would end
    // without ever raising `OnDone`, and the loading screen would stay up.
    _isDone = allDone && !_operations.empty();
    if (!_isActivated || !_isDone)
        return true;

    OnDone();
    if (!_sceneToActivate.empty()) {
        if (Scene* scene = Scenes::Find(_sceneToActivate))
            Scenes::SetActive(*scene);
        else
            Log::Error("The scene to activate, {}, was not loaded", _sceneToActivate);
    }
    _ended = true;
    return false;
}

Routine SceneLoader::Run() {
    while (Step())
        co_await WaitFrame();
}

} // namespace fortsack
