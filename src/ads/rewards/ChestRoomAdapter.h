#pragma once

#include <functional>

namespace fortsack {

/// The chest room, where held keys open chests for rewards. The room itself is not in this game yet: there
/// is no room to show, so the keys wait for it.
class ChestRoomAdapter {
public:
    /// The room of the run; none while the room is not in the game.
    static ChestRoomAdapter* Instance() { return nullptr; }

    /// Opens the room; onClose runs when it closes.
    void Show(std::function<void()> onClose) { onClose(); }
};

} // namespace fortsack
