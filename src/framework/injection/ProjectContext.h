#pragma once

#include "framework/injection/DiContainer.h"

#include <string_view>

namespace fortsack {

/// Owns the process's container and makes the project installer, from its template, on first use.
class ProjectContext {
public:
    /// The resource path of the project installer's template.
    static constexpr std::string_view ProjectInstallerFilename = "ProjectInstaller";

    /// Made at start-up by `ReloadInstance`, or on first use.
    static ProjectContext& Instance();
    /// Start-up: a new context with a new, empty container.
    static void ReloadInstance();

    /// Once per process: instantiates the project installer's template among the nodes kept across scenes,
    /// where it binds the project's services. A missing template is only logged.
    void TryInit();

    /// Null when there is none.
    const Node* GetProjectInstallerTemplate() const;
    DiContainer& GetDiContainer() { return *_diContainer; }

private:
    std::unique_ptr<DiContainer> _diContainer = std::make_unique<DiContainer>();
    bool _isInitialized = false;

    static inline std::unique_ptr<ProjectContext> _instance;
};

} // namespace fortsack
