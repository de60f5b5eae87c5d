#include "framework/injection/ProjectContext.h"

#include "engine/content/Content.h"
#include "engine/scene/Scene.h"
#include "framework/log/GameLog.h"

namespace fortsack {

ProjectContext& ProjectContext::Instance() {
    if (!_instance)
        ReloadInstance();
    return *_instance;
}

void ProjectContext::ReloadInstance() {
    _instance = std::make_unique<ProjectContext>();
}

const Node* ProjectContext::GetProjectInstallerTemplate() const {
    return Content::FindTemplate(ProjectInstallerFilename);
}

void ProjectContext::TryInit() {
    // Set first: the project installer's own wake comes back here.
    if (_isInitialized)
        return;
    _isInitialized = true;

    const Node* installer = GetProjectInstallerTemplate();
    if (!installer) {
        GameLog::Log("Injection", std::string(ProjectInstallerFilename) + " not found in Resources");
        return;
    }
    // Built below a kept node, the installer wakes in the kept scene and so skips the scene scan.
    Node& holder = Node::Create("ProjectContext");
    Scenes::KeepAcrossScenes(holder);
    Node& instance = installer->Clone(&holder);
    instance.SetParent(nullptr, Keep::Local);
    Scenes::KeepAcrossScenes(instance);
    holder.Destroy();
}

} // namespace fortsack
