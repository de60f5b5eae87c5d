#pragma once

#include "engine/content/Template.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"

#include <algorithm>
#include <functional>
#include <string_view>

namespace fortsack {

/// The keys to the chest room: decides which levels show a key, counts the keys collected (kept in the
/// preferences across restarts) and, once enough are held after a won level, spends them to open the room.
class ChestRoomKeysManager : public Component {
public:
    /// Preference key of the 0-based level index of the last collected key.
    static constexpr std::string_view LAST_COLLECTED_KEY_LEVEL = "Lumo_Last_Collected_Key_Level";
    /// Preference key of the keys held now.
    static constexpr std::string_view TOTAL_COLLECTED_KEY = "Lumo_Total_Collected_Key";
    /// The first level index that may show a key.
    static constexpr int FirstKeyLevel = 2;

    /// The manager of the run: the one set, else the first found in the loaded scenes, which is then set.
    static ChestRoomKeysManager* Instance();

    void Describe(Fields& fields) override;
    /// A second manager removes itself; the first makes the chest room.
    void Wake() override;
    void WhenDestroyed() override;

    /// Whether the level of that 0-based index shows a key: never under the admin's self-play, never in
    /// the cohort without keys, and only every other level after the last collected key.
    bool ShouldSpawnKey(int currentLevel) const;
    /// Counts a key collected on the level of that index and tells the listeners.
    void ComputeKeyCollected(int currentLevel);
    /// Spends the keys and opens the chest room when enough are held, then runs onClose when the room
    /// closes; with too few keys onClose runs at once.
    void TryOpenChestRoom(std::function<void()> onClose);
    /// Whether enough keys are held to open the room; never under the admin's self-play.
    bool HasEnoughKey() const;

    /// The keys held now.
    int CurrentKeys() const { return KeysCount(); }
    /// Spends one held key, as a chest of the room opens with it.
    static void SpendKey() { SetKeysCount(std::max(0, KeysCount() - 1)); }
    /// Holds more keys, as the room's refill gives them.
    static void AddKeys(int count) { SetKeysCount(KeysCount() + count); }
    /// Levels between two keys.
    int LevelsToWait() const { return 2; }

    /// Raised after each collected key.
    Event<> OnKeyCollected;

private:
    static int LastCollectedKey();
    static void SetLastCollectedKey(int level);
    static int KeysCount();
    static void SetKeysCount(int count);

    Template _chestRoomPanel;
    int _keysNeededToOpen = 3;

    static inline Ref<ChestRoomKeysManager> _instance;
};

} // namespace fortsack
