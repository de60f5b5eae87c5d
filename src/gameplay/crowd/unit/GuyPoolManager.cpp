/*
 * Hands out units and their looks from pools and takes them back. Get finds or builds the
 * template's pool, takes a unit from it and records the unit in _unpooledGuys; Return and
 * GetAppearance work from that record and refuse a unit that isn't in it. Parking a unit also
 * parks its looks in pools of their own, so a reused unit needs GetAppearance before it wears one
 * again. A second map, filled as a unit is made and cleared as its pool destroys it, leads from
 * colliders to units.
 */
#include "gameplay/crowd/unit/GuyPoolManager.h"

#include "engine/content/Content.h"
#include "engine/core/Immortal.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/device/Device.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "framework/scene/SceneUtilities.h"
#include "gameplay/crowd/unit/AppearanceScript.h"
#include "gameplay/crowd/unit/CuteBossScript.h"
#include "gameplay/crowd/unit/GuyController.h"

#include <algorithm>

namespace fortsack {

namespace {

Node* UnitParent() {
    WorldObject* world = WorldObject::instance;
    return world ? world->guysParentNode.Get() : nullptr;
}

} // namespace

GuyPoolManager& GuyPoolManager::Instance() {
    static Immortal<GuyPoolManager> manager;
    return *manager;
}

GuyPoolManager::GuyPoolManager() {
    Node& root = Node::Create("RUNTIME-GuyPool");
    root.SetActive(false);
    Scenes::KeepAcrossScenes(root);
    _commonRoot = &root;
    Device::lowMemory.Add(this, [this] { Sanitize(); });
}

GuyPoolManager::~GuyPoolManager() {
    // The callback holds a bare pointer to this manager, so it has to go when the manager does.
    Device::lowMemory.Remove(this);
}

GuyController* GuyPoolManager::Get(const std::string& path) {
    const Node* unitTemplate = Content::FindTemplate(path);
    if (!unitTemplate) {
        Log::Error("Could not load prefab: {}", path);
        return nullptr;
    }
    return Get(*unitTemplate);
}

GuyController* GuyPoolManager::Get(const Node& unitTemplate) {
    // Checked before a pool is built, because PoolFor and its callbacks use the template's
    // GuyController without a test.
    if (!unitTemplate.Find<GuyController>()) {
        Log::Error("Could not load prefab: {} has no unit", unitTemplate.name);
        return nullptr;
    }
    GuyPatternPool& pool = PoolFor(unitTemplate);
    pool.lastTouchedTime = Time::Now();
    GuyController* guy = pool.pool->Get().Get();
    // The key is a bare address and the value a Ref, which lets Sanitize find the entries whose
    // unit has been destroyed. Assigning through the brackets also replaces a stale entry at a
    // reused address.
    _unpooledGuys[guy] = {guy, &pool};
    return guy;
}

void GuyPoolManager::Return(GuyController& guy) {
    const auto found = _unpooledGuys.find(&guy);
    if (found == _unpooledGuys.end()) {
        Log::Error("Tried to return a Guy that was not currently unpooled");
        return;
    }
    // The pool is read out before the erase, which ends the life of the entry that names it.
    GuyPatternPool& pool = *found->second.pool;
    _unpooledGuys.erase(found);
    pool.lastTouchedTime = Time::Now();
    pool.pool->Pool(&guy);
}

// Pools are told apart by the template's address, not its name, so two templates with the same
// name get a pool each.
GuyPoolManager::GuyPatternPool& GuyPoolManager::PoolFor(const Node& unitTemplate) {
    for (const auto& pool : _guyPools)
        if (pool->templateNode == &unitTemplate)
            return *pool;

    // Held by pointer so that its address stays the same while _guyPools grows: the callbacks
    // below and the entries of _unpooledGuys keep that address.
    auto created = std::make_unique<GuyPatternPool>();
    GuyPatternPool& pool = *created;
    pool.templateNode = &unitTemplate;
    pool.templateGuy = unitTemplate.Find<GuyController>();
    Node& root = Node::Create(unitTemplate.name + "-Pool", _commonRoot.Get());
    pool.root = &root;
    // The pattern sits under the inactive root, so it never wakes; the copies are made from it.
    Node& pattern = unitTemplate.Clone(&root);
    pattern.name = unitTemplate.name + "-Pattern";
    pattern.Get<GuyController>().StripForPattern();
    pool.pattern = &pattern;
    pool.lastTouchedTime = Time::Now();

    GuyPatternPool* owner = &pool;
    // The four callbacks in turn make a unit, destroy one, park one and hand one out.
    pool.pool = std::make_unique<GenericPool<Ref<GuyController>>>(
        [this, owner] { return Ref<GuyController>(Create(*owner)); },
        [this](const Ref<GuyController>& guy) {
            if (guy) {
                // The colliders are forgotten while the unit still exists, so that the entries can
                // be matched to it.
                Forget(*guy);
                guy->GetNode().Destroy();
            }
        },
        [this, owner](const Ref<GuyController>& guy) {
            if (!guy)
                return;
            guy->GetNode().SetParent(owner->root.Get(), Keep::Local);
            ReturnLooks(*guy, *owner);
        },
        [owner](const Ref<GuyController>& guy) {
            if (!guy)
                return;
            guy->GetNode().SetParent(UnitParent(), Keep::Local);
            // Set afresh from the template, so a change made during the unit's last use doesn't
            // carry over.
            guy->isLargeKnight = owner->templateGuy->isLargeKnight;
            // Climbing may have left the unit on a floor layer.
            guy->GetNode().SetLayer(owner->templateNode->Layer());
        });
    _guyPools.push_back(std::move(created));
    return pool;
}

GuyController* GuyPoolManager::Create(GuyPatternPool& pool) {
    // Cloned under the inactive root, so the copy stays asleep until it is moved to the unit
    // parent below; by then its colliders are registered.
    Node& copy = pool.pattern->Clone(pool.root.Get());
    copy.name = pool.templateNode->name + "-Instance";
    GuyController& guy = copy.Get<GuyController>();
    for (Collider* collider : copy.AllInChildren<Collider>(Search::All))
        _colliders[collider] = &guy;
    copy.SetParent(UnitParent(), Keep::Local);
    guy.PostInstantiate();
    if (pool.templateGuy->isLargeKnight)
        guy.BecomeLargeKnight();
    return &guy;
}

void GuyPoolManager::Forget(GuyController& guy) {
    // Walks the whole map, and takes out entries of units that are already gone along with this
    // one's.
    std::erase_if(_colliders, [&](const auto& entry) { return entry.second.Get() == &guy || !entry.second; });
}

GuyPoolManager::LookPool& GuyPoolManager::LookPoolFor(GuyPatternPool& pool,
                                                      const AppearanceScript& lookTemplate) {
    // The brackets add an empty entry for a look seen for the first time, which the next lines
    // fill.
    std::unique_ptr<LookPool>& looks = pool.appearancePools[&lookTemplate];
    if (!looks) {
        Node* root = pool.root.Get();
        const Node* lookNode = &lookTemplate.GetNode();
        looks = std::make_unique<LookPool>(
            [root, lookNode] {
                Node& copy = lookNode->Clone(root);
                copy.name = lookNode->name + "-Instance";
                // The copy is switched on whatever the template look's own state; parked looks are
                // hidden by the inactive root above them.
                copy.SetActive(true);
                return Ref<AppearanceScript>(&copy.Get<AppearanceScript>());
            },
            [](const Ref<AppearanceScript>& look) {
                if (look)
                    look->GetNode().Destroy();
            },
            [root](const Ref<AppearanceScript>& look) {
                if (look)
                    look->GetNode().SetParent(root, Keep::Local);
            });
    }
    return *looks;
}

// A look goes back to the pool of the template's look of the same kind. The unit's pointers are
// cleared in any case, so it can't go on using a look that another unit may wear next.
void GuyPoolManager::ReturnLooks(GuyController& guy, GuyPatternPool& pool) {
    const GuyController& original = *pool.templateGuy;
    if (AppearanceScript* cute = guy.cuteAppearance; cute && original.cuteAppearance)
        LookPoolFor(pool, *original.cuteAppearance).Pool(cute);
    if (AppearanceScript* old = guy.oldAppearance; old && original.oldAppearance)
        LookPoolFor(pool, *original.oldAppearance).Pool(old);
    guy.cuteAppearance = nullptr;
    guy.oldAppearance = nullptr;
    guy.cuteBoss = nullptr;
    guy.currentAppearance = nullptr;
}

AppearanceScript* GuyPoolManager::GetAppearance(GuyController& guy, bool useCute) {
    const auto found = _unpooledGuys.find(&guy);
    if (found == _unpooledGuys.end())
        return nullptr;
    GuyPatternPool& pool = *found->second.pool;
    // The worn looks go back first, so asking for the same kind again can reuse the look just
    // returned. If the template has no look of the kind, the unit is left with none.
    ReturnLooks(guy, pool);

    const AppearanceScript* lookTemplate =
        useCute ? pool.templateGuy->cuteAppearance.Get() : pool.templateGuy->oldAppearance.Get();
    if (!lookTemplate)
        return nullptr;
    AppearanceScript* look = LookPoolFor(pool, *lookTemplate).Get().Get();
    if (useCute) {
        guy.cuteAppearance = look;
        if (CuteBossScript* boss = look->GetNode().Find<CuteBossScript>()) {
            boss->guy = &guy;
            guy.cuteBoss = boss;
        }
    } else {
        guy.oldAppearance = look;
    }
    Node& node = look->GetNode();
    node.SetParent(guy.AppearanceAnchor() ? guy.AppearanceAnchor() : &guy.GetNode(), Keep::Local);
    // The place, rotation and scale come from the template, since a reused look still has those of
    // its last use.
    node.SetLocalPosition(lookTemplate->GetNode().LocalPosition());
    node.SetLocalRotation(lookTemplate->GetNode().LocalRotation());
    node.SetLocalScale(lookTemplate->GetNode().LocalScale());
    // A pooled look may last have been worn by another unit: its motion follows this one now.
    look->BindTo(guy);
    return look;
}

GuyController* GuyPoolManager::GetGuyForCollider(const Collider* collider) const {
    const auto found = _colliders.find(collider);
    return found == _colliders.end() ? nullptr : found->second.Get();
}

void GuyPoolManager::TrimToLastLevel() {
    // Release erases from _guyPools, which would break the loop over it, so the unused pools are
    // collected first.
    std::vector<GuyPatternPool*> unused;
    for (const auto& pool : _guyPools) {
        if (pool->pool->PeakUnpooled() == 0) {
            unused.push_back(pool.get());
            continue;
        }
        pool->pool->TrimToPeak();
        for (auto looks = pool->appearancePools.begin(); looks != pool->appearancePools.end();) {
            if (looks->second->PeakUnpooled() == 0) {
                looks->second->ClearPool();
                // The erase returns the next valid position; stepping on from the erased one would
                // be undefined.
                looks = pool->appearancePools.erase(looks);
            } else {
                looks->second->TrimToPeak();
                ++looks;
            }
        }
    }
    for (GuyPatternPool* pool : unused)
        Release(*pool);
}

// Idle units and looks go first, then the root with the pattern under it, and last the record
// itself. The reference passed in is dead after the erase.
void GuyPoolManager::Release(GuyPatternPool& pool) {
    pool.pool->ClearPool();
    for (auto& [lookTemplate, looks] : pool.appearancePools)
        looks->ClearPool();
    if (Node* root = pool.root.Get())
        root->Destroy();
    std::erase_if(_guyPools, [&](const auto& each) { return each.get() == &pool; });
}

void GuyPoolManager::Sanitize() {
    std::erase_if(_unpooledGuys, [](const auto& entry) { return !entry.second.guy; });
    const float now = Time::Now();
    for (const auto& pool : _guyPools) {
        // Handing out and returning both renew the time, so a pool last used exactly 30 seconds
        // ago is still kept.
        if (now - pool->lastTouchedTime <= SanitizeIdleSeconds)
            continue;
        const bool anyOut =
            std::ranges::any_of(_unpooledGuys, [&](const auto& e) { return e.second.pool == pool.get(); });
        // Clears the idle units but keeps the pattern and the look pools, so the next Get can
        // clone without building the pool anew.
        if (!anyOut)
            pool->pool->ClearPool();
    }
}

std::size_t GuyPoolManager::IdleCount(const Node& unitTemplate) const {
    for (const auto& pool : _guyPools)
        if (pool->templateNode == &unitTemplate)
            return pool->pool->IdleCount();
    // A template without a pool gives 0, the same as one whose units are all in use; HasPool tells
    // the two apart.
    return 0;
}

std::size_t GuyPoolManager::IdleLookCount(const Node& unitTemplate, bool cute) const {
    for (const auto& pool : _guyPools) {
        if (pool->templateNode != &unitTemplate)
            continue;
        const AppearanceScript* look =
            cute ? pool->templateGuy->cuteAppearance.Get() : pool->templateGuy->oldAppearance.Get();
        const auto looks = pool->appearancePools.find(look);
        return looks == pool->appearancePools.end() ? 0 : looks->second->IdleCount();
    }
    return 0;
}

bool GuyPoolManager::HasPool(const Node& unitTemplate) const {
    return std::ranges::any_of(_guyPools,
                               [&](const auto& pool) { return pool->templateNode == &unitTemplate; });
}

} // namespace fortsack
