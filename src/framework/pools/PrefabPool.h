#pragma once

#include "engine/scene/Node.h"
#include "framework/pools/GenericPool.h"

#include <unordered_map>

namespace fortsack {

/// Pools the copies of templates by the template's component T: each copy comes active from `Get` and goes
/// inactive into its template's pool by `Put`.
template <class T>
class PrefabPool {
public:
    /// Where new copies go; null means the top of the active scene.
    Ref<Node> instanceRoot;

    T& Get(const T& prefab) {
        GenericPool<Ref<T>>& pool = PoolOf(prefab);
        T& instance = *pool.Get();
        instance.GetNode().SetActive(true);
        if (!_activePrefabs.emplace(&instance, &pool).second)
            throw std::logic_error("An instance of " + TypeName<T>() + " was handed out twice");
        return instance;
    }

    /// Throws `std::out_of_range`, changing nothing, for an instance that this pool didn't hand out.
    void Put(T& instance) {
        const auto found = _activePrefabs.find(&instance);
        if (found == _activePrefabs.end())
            throw std::out_of_range("This " + TypeName<T>() + " was not handed out by the pool");
        instance.GetNode().SetActive(false);
        GenericPool<Ref<T>>& pool = *found->second;
        _activePrefabs.erase(found);
        pool.Pool(Ref<T>(instance));
    }

    /// Destroys every copy, idle or handed out.
    void Clear() {
        for (auto& [prefab, pool] : _pools)
            pool->ClearPool();
        _pools.clear();
        _activePrefabs.clear();
    }

private:
    GenericPool<Ref<T>>& PoolOf(const T& prefab) {
        for (auto& [known, pool] : _pools)
            if (known == &prefab)
                return *pool;
        auto create = [this, &prefab]() -> Ref<T> {
            return prefab.GetNode().Clone(instanceRoot.Get()).template Find<T>();
        };
        auto dispose = [](const Ref<T>& instance) {
            if (T* alive = instance.Get())
                alive->GetNode().Destroy();
        };
        return *_pools.emplace_back(&prefab, std::make_unique<GenericPool<Ref<T>>>(create, dispose)).second;
    }

    // Few templates, kept in the order first used.
    std::vector<std::pair<const T*, std::unique_ptr<GenericPool<Ref<T>>>>> _pools;
    std::unordered_map<const T*, GenericPool<Ref<T>>*> _activePrefabs;
};

} // namespace fortsack
