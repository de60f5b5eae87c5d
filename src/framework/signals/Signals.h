#pragma once

#include "framework/signals/SignalHub.h"

#include <boost/describe/enum.hpp>

// The signals that subsystems send each other across the hub.

namespace fortsack {

struct DooberPayload;

/// The game's modes, as the game-mode signals carry them.
BOOST_DEFINE_ENUM_CLASS(GameMode, Main, Survival, Raid)

class GameModeStartSignal : public ASignal<GameMode> {};
class GameModeEndSignal : public ASignal<GameMode> {};
class GameModeUnlockedSignal : public ASignal<GameMode> {};
class PowerUnlockedSignal : public ASignal<> {};
class OpenRaidSignal : public ASignal<> {};
class ExitRaidSignal : public ASignal<> {};
/// One flying reward icon.
class DooberSignal : public ASignal<const DooberPayload&> {};
/// A burst of icons: the payload, how many icons, and over how many seconds.
class DooberBurstSignal : public ASignal<const DooberPayload&, int, float> {};

} // namespace fortsack
