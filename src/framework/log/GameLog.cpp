/*
 * Passes exceptions on as faults unless the log level is Disabled.
 */
#include "framework/log/GameLog.h"

#include "engine/core/Faults.h"

namespace fortsack {

void GameLog::LogException(const std::exception& error) {
    if (_logLevel < GameLogLevel::Disabled)
        Faults::Report("game", error);
}

} // namespace fortsack
