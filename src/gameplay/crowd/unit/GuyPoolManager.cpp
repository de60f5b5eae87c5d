#include "gameplay/crowd/unit/GuyPoolManager.h"

#include "engine/content/Content.h"
#include "framework/log/GameLog.h"
#include "framework/pools/PrefabManager.h"
#include "framework/scene/SceneUtilities.h"
#include "gameplay/crowd/unit/GuyController.h"

namespace fortsack {

GuyPoolManager& GuyPoolManager::Instance() {
    static GuyPoolManager pools;
    return pools;
}

GuyController* GuyPoolManager::Get(const std::string& path) {
    PrefabManager* prefabs = PrefabManager::instance;
    const Node* found = Content::FindTemplate(path);
    if (!prefabs || !found || !found->Find<GuyController>()) {
        GameLog::LogError("Could not load prefab: " + path);
        return nullptr;
    }
    Node* node = prefabs->GetPooledInstance(path);
    // A reused unit waits below the pools' inactive holder; units in play live below the world's.
    WorldObject* world = WorldObject::instance;
    node->SetParent(world && world->guysParentNode ? world->guysParentNode.Get() : nullptr);
    _out[node] = path;
    return node->Find<GuyController>();
}

GuyController* GuyPoolManager::Get(const Node& unitTemplate) {
    for (const std::string& path : {unitTemplate.name, "Units/" + unitTemplate.name})
        if (Content::Exists(path))
            return Get(path);
    return Get(unitTemplate.name);
}

void GuyPoolManager::Return(GuyController& guy) {
    const auto found = _out.find(&guy.GetNode());
    if (found == _out.end()) {
        GameLog::LogError("Tried to return a Guy that was not currently unpooled");
        return;
    }
    if (PrefabManager* prefabs = PrefabManager::instance)
        prefabs->ReturnToPool(found->second, &guy.GetNode());
    _out.erase(found);
}

} // namespace fortsack
