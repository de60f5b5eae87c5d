#pragma once

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "framework/pools/GenericPool.h"

#include <map>
#include <memory>
#include <string>
#include <unordered_map>

namespace fortsack {

class AppearanceScript;
class Collider;
class GuyController;
class Node;

/// Every unit of the run, pooled per unit template, with pools of looks beside them so that looks can be
/// swapped without making objects, and a map from each unit's colliders to the unit. Idle units live under
/// the inactive, kept node "RUNTIME-GuyPool", and each level's build trims them to what the level before
/// needed, so that the pools of past themes don't pile up over a long run.
class GuyPoolManager : public Object {
public:
    /// The run's pools, made on first use.
    static GuyPoolManager& Instance();

    GuyPoolManager();
    ~GuyPoolManager() override;

    /// A unit of the template at the resource path; null, with an error logged, when it doesn't load.
    GuyController* Get(const std::string& path);
    /// A unit of a loaded template, placed under the world's unit parent.
    GuyController* Get(const Node& unitTemplate);
    /// Parks a handed-out unit; one that isn't handed out is logged and left alone.
    void Return(GuyController& guy);
    /// Gives the unit a look of the kind asked for, returning the ones it wore.
    AppearanceScript* GetAppearance(GuyController& guy, bool useCute);
    /// The unit that owns the collider, or null.
    GuyController* GetGuyForCollider(const Collider* collider) const;

    /// Lets go, as a level is built, of what the level before didn't need: the pools of templates that
    /// handed out nothing since the last call (a theme that is over, a boss that has been beaten) go whole,
    /// and every other pool of units or looks keeps only enough idle ones to serve its peak again.
    void TrimToLastLevel();

    /// Empties the pools of templates idle for longer than `SanitizeIdleSeconds`; the engine's low-memory
    /// warning calls it.
    void Sanitize();
    static constexpr float SanitizeIdleSeconds = 30;

    /// How many units of the template wait to be reused.
    std::size_t IdleCount(const Node& unitTemplate) const;
    /// How many looks of the kind worn by units of the template wait to be reused.
    std::size_t IdleLookCount(const Node& unitTemplate, bool cute) const;
    /// Whether units of the template are pooled at all.
    bool HasPool(const Node& unitTemplate) const;

private:
    using LookPool = GenericPool<Ref<AppearanceScript>>;

    struct GuyPatternPool {
        const Node* templateNode = nullptr;
        const GuyController* templateGuy = nullptr;
        Ref<Node> pattern;
        Ref<Node> root;
        std::unique_ptr<GenericPool<Ref<GuyController>>> pool;
        std::map<const AppearanceScript*, std::unique_ptr<LookPool>> appearancePools;
        float lastTouchedTime = 0;
    };

    GuyPatternPool& PoolFor(const Node& unitTemplate);
    GuyController* Create(GuyPatternPool& pool);
    void ReturnLooks(GuyController& guy, GuyPatternPool& pool);
    LookPool& LookPoolFor(GuyPatternPool& pool, const AppearanceScript& lookTemplate);
    void Forget(GuyController& guy);
    void Release(GuyPatternPool& pool);

    // Kept in the order made, so that sanitising walks them in a stable order.
    std::vector<std::unique_ptr<GuyPatternPool>> _guyPools;
    struct HandedOut {
        Ref<GuyController> guy;
        GuyPatternPool* pool;
    };
    std::unordered_map<const GuyController*, HandedOut> _unpooledGuys;
    std::unordered_map<const Collider*, Ref<GuyController>> _colliders;
    Ref<Node> _commonRoot;
};

} // namespace fortsack
