#pragma once

namespace fortsack {

/// The keys to the chest room, a rewarded feature. The chest room is not in this game yet, so it wants no
/// key on any level and there is nothing to count.
class ChestRoomKeysManager {
public:
    /// The manager of the run; none while the chest room is not in the game.
    static ChestRoomKeysManager* Instance() { return nullptr; }

    /// Whether the level of that index shows a key.
    bool ShouldSpawnKey(int /*levelIndex*/) const { return false; }
    /// Counts a collected key on the level of that index.
    void ComputeKeyCollected(int /*levelIndex*/) {}
};

} // namespace fortsack
