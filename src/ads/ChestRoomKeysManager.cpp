#include "ads/ChestRoomKeysManager.h"

#include "ads/rewards/ChestRoomAdapter.h"
#include "engine/content/Registered.h"
#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/storage/Preferences.h"
#include "flow/AdminSettingsView.h"
#include "services/LumoQuib.h"

namespace fortsack {

template class Registered<ChestRoomKeysManager>;

namespace {
/// The cohort that plays without keys.
constexpr std::string_view NoKeysCohort = "Counter188";

bool SelfPlaying() {
    const AdminSettingsView* admin = AdminSettingsView::view;
    return admin && admin->selfPlayingButton.changed;
}
} // namespace

ChestRoomKeysManager* ChestRoomKeysManager::Instance() {
    if (!_instance)
        _instance = Scenes::FindComponent<ChestRoomKeysManager>(Search::All);
    return _instance.Get();
}

void ChestRoomKeysManager::Describe(Fields& fields) {
    fields("chestRoomPanel", _chestRoomPanel);
    fields("KeysNeededToOpen", _keysNeededToOpen);
}

void ChestRoomKeysManager::Wake() {
    if (!_instance)
        _instance = this;
    else if (_instance.Get() != this) {
        Destroy();
        return;
    }
    if (_chestRoomPanel)
        _chestRoomPanel.Instantiate(&GetNode());
}

void ChestRoomKeysManager::WhenDestroyed() {
    if (_instance.Get() == this)
        _instance = nullptr;
}

int ChestRoomKeysManager::LastCollectedKey() {
    return Preferences::GetInt(LAST_COLLECTED_KEY_LEVEL, 0);
}
void ChestRoomKeysManager::SetLastCollectedKey(int level) {
    Preferences::SetInt(LAST_COLLECTED_KEY_LEVEL, level);
}
int ChestRoomKeysManager::KeysCount() {
    // A count below zero was not written by the game.
    return std::max(0, Preferences::GetInt(TOTAL_COLLECTED_KEY, 0));
}
void ChestRoomKeysManager::SetKeysCount(int count) {
    Preferences::SetInt(TOTAL_COLLECTED_KEY, count);
}

bool ChestRoomKeysManager::ShouldSpawnKey(int currentLevel) const {
    if (SelfPlaying())
        return false;
    return currentLevel >= FirstKeyLevel && LumoQuib::GetPlayerCohort() != NoKeysCohort &&
           currentLevel >= LastCollectedKey() + LevelsToWait();
}

void ChestRoomKeysManager::ComputeKeyCollected(int currentLevel) {
    SetLastCollectedKey(currentLevel);
    SetKeysCount(KeysCount() + 1);
    OnKeyCollected();
}

void ChestRoomKeysManager::TryOpenChestRoom(std::function<void()> onClose) {
    const int keys = KeysCount();
    Log::Error("_keysCount{}", keys);
    Log::Error("KeysNeededToOpen{}", _keysNeededToOpen);
    ChestRoomAdapter* room = ChestRoomAdapter::Instance();
    // Without a room to open the keys are kept for it rather than spent on nothing.
    if (keys < _keysNeededToOpen || !room) {
        if (onClose)
            onClose();
        return;
    }
    // The keys are spent one by one as their chests open, and what is left goes with the room: a game
    // stopped in the room keeps the keys it hadn't used.
    room->Show([onClose = std::move(onClose)] {
        SetKeysCount(0);
        if (onClose)
            onClose();
    });
}

bool ChestRoomKeysManager::HasEnoughKey() const {
    return !SelfPlaying() && KeysCount() >= _keysNeededToOpen;
}

} // namespace fortsack
