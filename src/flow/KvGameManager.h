#pragma once

namespace fortsack {

struct LevelDatabaseSettings;

/// The run driver. Only what level building reads is here so far.
class KvGameManager {
public:
    /// True while survival is the running mode.
    static inline bool isSurvival = false;

    /// The remote item that picks the level database; none before remote configuration is ready, which
    /// leaves the default database in use.
    static const LevelDatabaseSettings* GetLevelDatabaseSettings() { return nullptr; }
};

} // namespace fortsack
