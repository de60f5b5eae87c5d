#include "gameplay/level/LevelManager.h"

#include "engine/content/Registered.h"
#include "engine/physics/Rigidbody.h"
#include "framework/pools/PrefabManager.h"
#include "framework/scene/SceneUtilities.h"
#include "gameplay/crowd/unit/Blood.h"
#include "gameplay/crowd/unit/GuyController.h"
#include "gameplay/crowd/unit/GuyPoolManager.h"
#include "gameplay/level/ThemeManager.h"

#include <algorithm>

namespace fortsack {

namespace {

void Erase(std::vector<Ref<GuyController>>& list, const GuyController& guy) {
    std::erase_if(list, [&](const Ref<GuyController>& each) { return each.Get() == &guy || !each; });
}

} // namespace

void LevelManager::Describe(Fields& fields) {
    fields("bossLevel", bossLevel);
}

void LevelManager::Wake() {
    instance = this;
}

void LevelManager::Place(GuyController& guy, Vec3 position) {
    guy.GetNode().SetPosition(position);
    if (Rigidbody* body = guy.GetRigidbody()) {
        body->SetPosition({position.x, position.y});
        body->SetVelocity(Vec2(0));
    }
}

GuyController* LevelManager::AddGoodGuy(Vec3 position, GoodGuyType type, const Node* unitTemplate) {
    GuyController* guy = unitTemplate
                             ? GuyPoolManager::Instance().Get(*unitTemplate)
                             : GuyPoolManager::Instance().Get(std::string(UnitsFolder) + EnumName(type));
    if (!guy)
        return nullptr;
    Place(*guy, position);
    guy->SetLevels();
    if (type == GoodGuyType::LargeKnight)
        guy->BecomeLargeKnight();
    guy->ResetGuy();
    goodGuys.emplace_back(guy);
    if (type == GoodGuyType::GoodHero)
        CurrentHero = guy;
    return guy;
}

GuyController* LevelManager::AddEnemy(Vec3 position, std::string_view kind) {
    const std::string path =
        std::string(UnitsFolder) + EnumName(ThemeManager::theme) + "/" + std::string(kind);
    GuyController* guy = GuyPoolManager::Instance().Get(path);
    if (!guy)
        return nullptr;
    Place(*guy, position);
    guy->ResetGuy();
    badGuys.emplace_back(guy);
    return guy;
}

GuyController* LevelManager::AddBadGuy(Vec3 position) {
    return AddEnemy(position, "BadGuy");
}

GuyController* LevelManager::AddBadArcherGuy(Vec3 position) {
    return AddEnemy(position, "BadArcherGuy");
}

void LevelManager::RemoveGuy(GuyController& guy) {
    Erase(goodGuys, guy);
    Erase(badGuys, guy);
    Erase(_converting, guy);
    GuyPoolManager::Instance().Return(guy);
}

void LevelManager::BeginConversion(GuyController& guy) {
    Erase(badGuys, guy);
    _converting.emplace_back(&guy);
}

void LevelManager::RegisterBloodSplat(BloodSplat& splat) {
    _splats.emplace_back(&splat);
}

void LevelManager::ClearLevel() {
    if (PrefabManager* prefabs = PrefabManager::instance)
        for (const Ref<BloodSplat>& splat : _splats)
            if (splat)
                prefabs->ReturnToPool(std::string(BloodSplat::PoolName), &splat->GetNode());
    _splats.clear();
    if (WorldObject* world = WorldObject::instance; world && world->bushParentNode)
        TransformUtils::RemoveAllChildren(*world->bushParentNode);
    // A unit in mid-conversion is out of the enemy list but still the level's: it goes back too.
    for (auto* list : {&goodGuys, &badGuys, &_converting}) {
        const std::vector<Ref<GuyController>> units = std::move(*list);
        list->clear();
        for (const Ref<GuyController>& guy : units)
            if (guy)
                GuyPoolManager::Instance().Return(*guy);
    }
    CurrentHero = nullptr;
}

void LevelManager::FreezeOpponents() {
    for (const Ref<GuyController>& guy : std::vector(badGuys))
        if (guy && !guy->IsDead() && !guy->isFrozen)
            guy->Freeze();
}

void LevelManager::DidFreezeOpponents() {
    for (const Ref<GuyController>& guy : std::vector(badGuys))
        if (guy && !guy->IsDead() && guy->isFrozen)
            guy->DidFreeze();
}

void LevelManager::UnFreezeOpponents() {
    for (const Ref<GuyController>& guy : std::vector(badGuys))
        if (guy && !guy->IsDead() && guy->isFrozen)
            guy->UnFreeze();
}

template class Registered<LevelManager>;

} // namespace fortsack
