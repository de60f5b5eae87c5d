// The level manager's registry of the units in play.
#include "engine/content/Content.h"
#include "engine/core/EnumNames.h"
#include "engine/physics/Rigidbody.h"
#include "flow/KvGameManager.h"
#include "flow/screens/DangerScreen.h"
#include "framework/pools/PrefabManager.h"
#include "gameplay/crowd/unit/Blood.h"
#include "gameplay/crowd/unit/GuyController.h"
#include "gameplay/crowd/unit/GuyPoolManager.h"
#include "gameplay/level/LevelManager.h"
#include "gameplay/level/PowerManager.h"
#include "gameplay/level/ThemeManager.h"

#include <algorithm>

namespace fortsack {

namespace {

// Where units' templates live: good ones by their type's name, enemies in a folder for each theme.
constexpr std::string_view UnitsFolder = "Units/";

// The theme's enemy of that kind; a theme without its own enemies borrows the basic theme's, so that its
// zones still fill.
std::string EnemyPath(std::string_view kind) {
    // For kind "BadGuy" this gives "Units/", the current theme's name and then "/BadGuy".
    const std::string themed =
        std::string(UnitsFolder) + EnumName(ThemeManager::theme) + "/" + std::string(kind);
    if (Content::Exists(themed))
        return themed;
    return std::string(UnitsFolder) + EnumName(ThemeType::Basic) + "/" + std::string(kind);
}

/// Whether the unit was in the list.
bool Erase(std::vector<Ref<GuyController>>& list, const GuyController& guy) {
    // Units are matched by address, and only the first match is removed.
    const auto found =
        std::ranges::find_if(list, [&](const Ref<GuyController>& each) { return each.Get() == &guy; });
    if (found == list.end())
        return false;
    list.erase(found);
    return true;
}

// Puts the node and its physics body at the same spot. The body's velocity is zeroed too, so a
// unit reused from the pool doesn't carry on with the motion it had before.
void Place(GuyController& guy, Vec3 position) {
    guy.GetNode().SetPosition(position);
    if (Rigidbody* body = guy.GetNode().Find<Rigidbody>()) {
        body->SetPosition({position.x, position.y});
        body->SetVelocity(Vec2(0));
    }
}

} // namespace

// A given template wins over the type's own path, but the type still decides the large knight and
// hero steps. When the pool has no unit to give, the result is null and no list has changed.
GuyController* LevelManager::AddGoodGuy(Vec3 position, GoodGuyType type, const Node* unitTemplate) {
    GuyController* guy = unitTemplate
                             ? GuyPoolManager::Instance().Get(*unitTemplate)
                             : GuyPoolManager::Instance().Get(std::string(UnitsFolder) + EnumName(type));
    if (!guy)
        return nullptr; // the pool has logged the template it could not load
    Place(*guy, position);
    guy->SetLevels();
    if (type == GoodGuyType::LargeKnight)
        guy->BecomeLargeKnight();
    guy->ResetGuy();
    // The unit joins the list before the danger screen is refreshed, so the list is already up to
    // date during that call.
    goodGuys.emplace_back(guy);
    if (DangerScreen* danger = DangerScreen::view; danger && KvGameManager::isSurvival)
        danger->UpdateDanger();
    // The latest hero added replaces the one before.
    if (type == GoodGuyType::GoodHero)
        CurrentHero = guy;
    return guy;
}

// The kind is the last part of the template's path. Unlike good units, an enemy is not given
// levels here; UpdateAppearance does that for those in the list.
GuyController* LevelManager::AddEnemy(Vec3 position, std::string_view kind) {
    GuyController* guy = GuyPoolManager::Instance().Get(EnemyPath(kind));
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

// Takes the unit out of whichever list holds it, as Erase leaves a list without it untouched. Its
// return to the pool comes last, once no list refers to it, and happens even if it was in none.
void LevelManager::RemoveGuy(GuyController& guy) {
    const bool good = Erase(goodGuys, guy);
    if (DangerScreen* danger = DangerScreen::view; danger && good && KvGameManager::isSurvival)
        danger->UpdateDanger();
    Erase(badGuys, guy);
    Erase(_converting, guy);
    GuyPoolManager::Instance().Return(guy);
}

// Moves the unit from the enemies to the converting list, so freezing and UpdateAppearance pass it
// by. Call it once per conversion: a second call would add a second entry, and RemoveGuy erases
// just one.
void LevelManager::BeginConversion(GuyController& guy) {
    Erase(badGuys, guy);
    _converting.emplace_back(&guy);
}

void LevelManager::RegisterBloodSplat(BloodSplat& splat) {
    _bloodSplats.emplace_back(&splat);
}

void LevelManager::FreezeOpponents() {
    // The loop walks a copy, so units that join or leave the list during a call can't invalidate
    // it.
    for (const Ref<GuyController>& guy : std::vector(badGuys))
        if (guy && !guy->IsDead() && !guy->isFrozen)
            guy->Freeze();
}

// Reaches only units already marked frozen, so an enemy that joined unfrozen after FreezeOpponents
// is left out.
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

void LevelManager::UpdateAppearance() {
    const PowerManager* powers = PowerManager::Instance();
    const Power* power = powers ? powers->CurrentPower() : nullptr;
    for (auto* list : {&goodGuys, &badGuys})
        for (const Ref<GuyController>& guy : std::vector(*list)) {
            if (!guy)
                continue;
            // Read before the two calls below, so that the large knight is restored even if they
            // clear the flag.
            const bool wasLargeKnight = guy->isLargeKnight;
            guy->SetLevels();
            guy->ResetGuy();
            if (wasLargeKnight)
                guy->BecomeLargeKnight();
            // Needs a current power; without a power manager or a power, the hero stays as
            // ResetGuy left it.
            if (list == &goodGuys && guy->GuyType() == GoodGuyType::GoodHero && power)
                guy->BecomeHero(*power);
        }
}

void LevelManager::ReturnUnitsAndSplats() {
    if (PrefabManager* prefabs = PrefabManager::instance)
        for (const Ref<BloodSplat>& splat : _bloodSplats)
            if (splat) {
                // The splat leaves its former parent before it goes back to the pool.
                splat->GetNode().SetParent(&prefabs->GetNode());
                prefabs->ReturnToPool(std::string(BloodSplat::PoolName), &splat->GetNode());
            }
    _bloodSplats.clear();
    // A unit in mid-conversion is out of the enemy list but still the level's: it goes back too.
    for (auto* list : {&goodGuys, &badGuys, &_converting}) {
        // The units are moved out first, so the level's list is already empty while they are
        // returned, and a change to it can't disturb this loop.
        const std::vector<Ref<GuyController>> units = std::move(*list);
        list->clear();
        for (const Ref<GuyController>& guy : units)
            if (guy)
                GuyPoolManager::Instance().Return(*guy);
    }
}

} // namespace fortsack
