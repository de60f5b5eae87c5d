/*
 * Decides which navigation buttons are locked by level and which are shown at all. A lock compares
 * the player's level index with its requirement when it is enabled and again once the publisher
 * SDK has started, when remote values are re-read. The two validations instead switch their whole
 * button node on or off at that moment.
 */
#include "app/home/NavBarButtonLock.h"

#include "app/KvPlayerData.h"
#include "app/home/NavBarButton.h"
#include "app/home/NavBarScreen.h"
#include "engine/content/Registered.h"
#include "engine/scene/Node.h"
#include "flow/KvGameManager.h"
#include "flow/SurvivalScreen.h"
#include "gameplay/level/PowerSettings.h"
#include "meta/castle/CastleSettings.h"
#include "meta/city/CityManager.h"
#include "services/LumoQuib.h"

namespace fortsack {

void NavBarButtonLock::Wake() {
    // Looked up before OnAwake, and kept for every later RefreshLock; without a button on the
    // node, RefreshLock does nothing.
    _navBarButton = GetNode().Find<NavBarButton>();
    OnAwake();
}

void NavBarButtonLock::Start() {
    OnStart();
}

void NavBarButtonLock::WhenEnabled() {
    RefreshLock();
}

void NavBarButtonLock::RefreshLock() {
    NavBarButton* button = _navBarButton;
    if (!button)
        return;
    // With a requirement of 30, indices 0 to 29 lock the button and 30 opens it. The base's -1
    // lies below any index counted from 0, so it leaves the button open.
    const int requirement = GetLevelRequirement();
    button->SetLocked(KvPlayerData::levelIndex() < requirement, requirement);
}

void NavBarButtonLockCity::OnAwake() {
    // Gives the lock a value to work with before the SDK is ready; OnStart's callback replaces it.
    _unlocksAfterLevel = LumoQuib::GetItemOrDefault<CityManagerRemote>().unlocksAfterLevel;
}

void NavBarButtonLockCity::OnStart() {
    Ref<NavBarButtonLockCity> self = *this;
    LumoQuib::SubscribeOnInitFinishedEvent([self] {
        if (NavBarButtonLockCity* live = self) {
            // The value must be read again before the refresh, or the button would be locked by
            // the earlier requirement.
            live->OnAwake();
            live->RefreshLock();
        }
    });
}

void NavBarButtonLockSurvival::OnAwake() {
    _unlocksAtLevel = LumoQuib::GetItemOrDefault<SurvivalManagerRemote>().unlocksAtLevel;
}

void NavBarButtonLockSurvival::OnStart() {
    Ref<NavBarButtonLockSurvival> self = *this;
    LumoQuib::SubscribeOnInitFinishedEvent([self] {
        if (NavBarButtonLockSurvival* live = self) {
            live->OnAwake();
            live->RefreshLock();
        }
    });
}

void NavBarButtonLockHeroes::OnStart() {
    Ref<NavBarButtonLockHeroes> self = *this;
    // No value is cached here, as GetLevelRequirement reads the settings on each call, so a
    // refresh alone is enough.
    LumoQuib::SubscribeOnInitFinishedEvent([self] {
        if (NavBarButtonLockHeroes* live = self)
            live->RefreshLock();
    });
}

int NavBarButtonLockHeroes::GetLevelRequirement() const {
    // Without power settings, a default-built PowerSettings supplies the level.
    return KvGameManager::PowerSettings().value_or(PowerSettings{}).unlockAtLevel;
}

void HeroNavBarButtonValidation::Start() {
    Ref<HeroNavBarButtonValidation> self = *this;
    LumoQuib::SubscribeOnInitFinishedEvent([self] {
        if (HeroNavBarButtonValidation* live = self) {
            live->GetNode().SetActive(LumoQuib::GetItemOrDefault<PowerSettings>().heroEnabled);
            // The bar may have one tab fewer, or one more, to show.
            for (Node* node = live->GetNode().Parent(); node; node = node->Parent())
                if (NavBarScreen* bar = node->Find<NavBarScreen>()) {
                    bar->RefreshBar();
                    break;
                }
        }
    });
}

void ShopNavBarButtonValidation::Start() {
    Ref<ShopNavBarButtonValidation> self = *this;
    LumoQuib::SubscribeOnInitFinishedEvent([self] {
        if (ShopNavBarButtonValidation* live = self)
            live->GetNode().SetActive(LumoQuib::GetItemOrDefault<CastleSettings>().enabled);
    });
}

template class Registered<NavBarButtonLock>;
template class Registered<NavBarButtonLockCity>;
template class Registered<NavBarButtonLockSurvival>;
template class Registered<NavBarButtonLockHeroes>;
template class Registered<HeroNavBarButtonValidation>;
template class Registered<ShopNavBarButtonValidation>;

} // namespace fortsack
