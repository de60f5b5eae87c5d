#pragma once

#include "engine/content/Template.h"
#include "framework/injection/Installer.h"

#include <memory>

namespace fortsack {

class FeedbackManager;

/// Binds the services that every scene shares, once per process, before the first scene's own installer.
/// Made from the template "ProjectInstaller" and kept across scenes.
class ProjectInstaller : public Installer {
public:
    void Describe(Fields& fields) override;

    /// The process's container, stored when the project installer sets up.
    static inline DiContainer* diContainer = nullptr;

    /// Frames a second the game aims for.
    static constexpr int TargetFrameRate = 60;

protected:
    void Setup() override;
    void PostSetup() override;

private:
    std::shared_ptr<FeedbackManager> _feedbackManager;
    /// The publisher SDK's root object; none in a build without one.
    Template _lumoQuibPrefab;
};

} // namespace fortsack
