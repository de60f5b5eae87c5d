#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/scene/Routine.h"

#include <span>
#include <string>
#include <vector>

namespace fortsack {

class Scene;

/// Loads scenes additively behind the loading screen: every scene added waits just before activation
/// until `ActivateScenes`, so that they all come up together. As a routine it reports the mean progress
/// each frame and, once activation is released and every scene is in, raises `OnDone`, makes the chosen
/// scene the active one, and ends.
class SceneLoader final : public Object {
public:
    SceneLoader() = default;
    /// `sceneToActivate` may be empty, which leaves the active scene as it is.
    explicit SceneLoader(std::string sceneToActivate);
    void SetSceneToActivate(std::string sceneToActivate) { _sceneToActivate = std::move(sceneToActivate); }

    /// The mean progress of the scenes added, from 0 to 1; 0 while there are none.
    Event<float> OnProgressChanged;
    Event<> OnDone;

    void AddScene(const std::string& sceneName);
    void AddScenes(std::span<const std::string> sceneNames);
    /// Lets every scene added so far, and any added later, activate.
    void ActivateScenes();

    /// One step of the routine; false once it has ended.
    bool Step();
    /// Steps once now and then once a frame until done.
    Routine Run();

    bool IsActivated() const { return _isActivated; }
    bool IsDone() const { return _isDone; }

private:
    std::vector<Ref<Scene>> _operations;
    std::string _sceneToActivate;
    bool _isActivated = false;
    bool _isDone = false;
    bool _ended = false;
};

} // namespace fortsack
