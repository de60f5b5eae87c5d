/*
 * Hands out copies of templates by path, either loose or from a pool kept for that path. Pooled
 * requests and returns go through one function that finds or builds the pool, and the pool calls
 * back into the lambdas set there to clone, park or destroy a node. Parking moves a node below an
 * inactive holder, which is made on waking and so has to exist before a pool is filled.
 */
#include "framework/pools/PrefabManager.h"

#include "engine/content/Content.h"
#include "engine/content/Registered.h"

namespace fortsack {

template class Registered<PrefabManager>;
template class Registered<PoolManager>;

void PrefabManager::Wake() {
    // A second manager leaves here, before it claims `instance` or makes a holder.
    if (instance && instance.Get() != this) {
        GetNode().Destroy();
        return;
    }
    instance = this;
    Node& holder = Node::Create("PooledObjects");
    holder.SetActive(false);
    holder.SetParent(&GetNode(), Keep::World);
    _disabledRoot = holder;
}

void PrefabManager::WhenDestroyed() {
    for (auto& [path, pool] : _pools)
        if (pool)
            pool->ClearPool();
}

const Node* PrefabManager::GetPrefab(const std::string& path) {
    if (const auto cached = _prefabs.find(path); cached != _prefabs.end())
        if (const Node* prefab = cached->second.Get())
            return prefab;
    const Node* prefab = Content::FindTemplate(path);
    if (!prefab) {
        Log::Error("Missing prefab:{}", path);
        return nullptr;
    }
    _prefabs.insert_or_assign(path, prefab);
    return prefab;
}

void PrefabManager::ReleasePrefab(const std::string& path) {
    if (_pools.contains(path))
        return;
    _prefabs.erase(path);
    Content::ReleaseTemplate(path);
}

Node* PrefabManager::GetNewInstance(const std::string& path) {
    const Node* prefab = GetPrefab(path);
    return prefab ? &prefab->Clone() : nullptr;
}

PrefabManager::NodePool* PrefabManager::GetOrCreatePool(const std::string& path, int initialCount) {
    if (const auto known = _pools.find(path); known != _pools.end())
        return known->second.get();
    const Node* prefab = GetPrefab(path);
    if (!prefab) {
        _pools.emplace(path, nullptr);
        return nullptr;
    }
    // The template is looked up again for each new copy, because the cache holds it weakly and a
    // captured pointer could outlive it.
    auto create = [this, path]() -> Ref<Node> {
        const Node* prefab = GetPrefab(path);
        return prefab ? &prefab->Clone(&GetNode()) : nullptr;
    };
    auto dispose = [](const Ref<Node>& node) {
        if (Node* alive = node.Get())
            alive->Destroy();
    };
    auto park = [this](const Ref<Node>& node) {
        if (Node* alive = node.Get())
            alive->SetParent(_disabledRoot.Get(), Keep::World);
    };
    auto pool = std::make_unique<NodePool>(create, dispose, park);
    // The copies are all taken before any goes back: one returned inside the loop would be handed
    // out again, so a count of 3 would make 1 node instead of 3.
    for (int i = 0; i < initialCount; ++i)
        pool->Get();
    pool->RetreiveAllUnpooled(false);
    return _pools.emplace(path, std::move(pool)).first->second.get();
}

Node* PrefabManager::GetPooledInstance(const std::string& path) {
    NodePool* pool = GetOrCreatePool(path, 0);
    return pool ? pool->Get().Get() : nullptr;
}

void PrefabManager::ReturnToPool(const std::string& path, Node* node) {
    if (!node)
        return;
    // A path without a template has no pool, and the node then stays where it is.
    if (NodePool* pool = GetOrCreatePool(path, 0))
        pool->Pool(Ref<Node>(node));
}

void PrefabManager::PreparePool(const std::string& path, int quantity) {
    GetOrCreatePool(path, quantity);
}

} // namespace fortsack
