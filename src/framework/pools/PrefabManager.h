#pragma once

#include "engine/scene/Node.h"
#include "framework/pools/GenericPool.h"

#include <map>
#include <string>

namespace fortsack {

/// A scene's cache of templates by resource path, with a pool of copies for each path. Idle copies wait
/// under the inactive child "PooledObjects", which hides them without switching each one off.
class PrefabManager : public Component {
public:
    /// The live manager, if any.
    static inline Ref<PrefabManager> instance;

    /// While another manager lives, this one destroys its own node.
    void Wake() override;
    /// Destroys every copy that the pools made, handed out or not.
    void WhenDestroyed() override;

    /// The template at the path; a missing one is logged on every call.
    const Node* GetPrefab(const std::string& path);
    /// Forgets the template at the path and lets the content cache drop it, so that what only one level
    /// needs is not kept for the rest of the game; the next copy builds it again. What a pool draws from
    /// is kept.
    void ReleasePrefab(const std::string& path);
    /// A copy at the top of the active scene, which no pool tracks.
    Node* GetNewInstance(const std::string& path);
    /// A copy from the path's pool, left where it was: a new one below the manager, a reused one below
    /// "PooledObjects". The caller places it.
    Node* GetPooledInstance(const std::string& path);
    void ReturnToPool(const std::string& path, Node* node);
    /// Fills a new pool with that many copies; a pool that exists is left as it is.
    void PreparePool(const std::string& path, int quantity);

private:
    using NodePool = GenericPool<Ref<Node>>;

    NodePool* GetOrCreatePool(const std::string& path, int initialCount);

    // Held weakly: a template that the content cache lets go reads as null and is looked up again.
    std::map<std::string, Ref<const Node>> _prefabs;
    // A path whose template is missing maps to null, so that it is looked for once.
    std::map<std::string, std::unique_ptr<NodePool>> _pools;
    Ref<Node> _disabledRoot;
};

/// An older pool keeper whose pooling was left empty: it only makes itself known.
class PoolManager : public Component {
public:
    static inline Ref<PoolManager> instance;

    void Wake() override { instance = this; }
    void Update() override {}

    void ReturnAllPooled() {}
    void ResetPool() {}
};

} // namespace fortsack
