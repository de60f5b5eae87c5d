/*
 * Keeps a list of death positions for each side, filled from the static death event and used up by
 * a revive. Waking subscribes to the event and empties both lists; destruction unsubscribes. A
 * revive reads its list from the front, where the newest deaths are, and asks the level for a unit
 * at each place.
 */
#include "gameplay/crowd/spawners/ReviveManager.h"

#include "engine/content/Registered.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "gameplay/crowd/camera/CrowdVisibilityManager.h"
#include "gameplay/crowd/unit/GuyController.h"
#include "gameplay/level/LevelManager.h"

#include <algorithm>

namespace fortsack {

void ReviveDatas::Describe(Fields& fields) {
    fields("maximumCharacter", maximumCharacter);
    fields("invincibleDuration", invincibleDuration);
    fields("timeToRevive", timeToRevive);
}

ReviveManager* ReviveManager::Instance() {
    if (!instance)
        instance = Scenes::FindComponent<ReviveManager>();
    return instance;
}

void ReviveManager::Describe(Fields& fields) {
    fields("reviveDatas", _reviveDatas);
}

void ReviveManager::Wake() {
    instance = this;
    Clear();
    // Removing first keeps a second wake from subscribing twice, which would record each death
    // twice.
    GuyController::OnCharacterDie.Remove(this);
    GuyController::OnCharacterDie.Add(this, [this](GuyController& guy) { OnCharacterDie(guy); });
}

void ReviveManager::WhenDestroyed() {
    GuyController::OnCharacterDie.Remove(this);
}

const ReviveDatas& ReviveManager::Datas() const {
    static const ReviveDatas defaults;
    return _reviveDatas ? *_reviveDatas : defaults;
}

void ReviveManager::OnCharacterDie(GuyController& guy) {
    // Nobody comes back inside a hole.
    if (guy.InHole)
        return;
    std::vector<Vec3>& list = guy.IsGood() ? latestGoodGuyPosition : latestBadGuyPosition;
    // Inserting at the front keeps the newest first, which ReviveGuy relies on when it reads from
    // index 0.
    list.insert(list.begin(), guy.GetNode().Position());
}

bool ReviveManager::CanReviveGuy(bool reviveGoodGuy) const {
    return !(reviveGoodGuy ? latestGoodGuyPosition : latestBadGuyPosition).empty() && LevelManager::instance;
}

void ReviveManager::ReviveGuy(bool reviveGoodGuy) {
    std::vector<Vec3>& list = reviveGoodGuy ? latestGoodGuyPosition : latestBadGuyPosition;
    // A negative maximum counts as zero. With a maximum of 10, 14 deaths bring back 10 units and 3
    // deaths bring back 3.
    const std::size_t count =
        std::min(static_cast<std::size_t>(std::max(0, Datas().maximumCharacter)), list.size());
    if (LevelManager* level = LevelManager::instance)
        for (std::size_t i = 0; i < count; ++i) {
            GuyController* guy =
                reviveGoodGuy ? level->AddGoodGuy(list[i], GoodGuyType::GoodGuy) : level->AddBadGuy(list[i]);
            if (!guy)
                continue;
            if (!reviveGoodGuy)
                guy->SetLevels();
            // A negative duration skips the call; zero is still passed on.
            if (Datas().invincibleDuration >= 0)
                guy->SetInvincible(Datas().invincibleDuration);
        }
    // Places beyond the maximum are dropped too, so the next revive starts from later deaths.
    list.clear();
    if (CrowdVisibilityManager* visibility = CrowdVisibilityManager::instance)
        visibility->ResetTimer();
}

void ReviveManager::Clear() {
    latestGoodGuyPosition.clear();
    latestBadGuyPosition.clear();
}

template class Registered<ReviveDatas>;
template class Registered<ReviveManager>;

} // namespace fortsack
