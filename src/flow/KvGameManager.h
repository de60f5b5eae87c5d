#pragma once

#include "engine/scene/Component.h"

#include <memory>

namespace fortsack {

class CharacterStatData;
struct LevelProgressionSettings;

/// The remotely tunable part of the global settings that units read.
struct GameGlobalsRemote {
    bool badGuyDeathHaptic = true;
    bool goodGuyDeathHaptic = false;
};

/// The run driver. Only what units read is here so far.
class KvGameManager : public Component {
public:
    void Describe(Fields& fields) override;
    void Wake() override { instance = this; }

    /// The run driver of the run scene.
    static inline Ref<KvGameManager> instance;
    /// True while survival is the running mode.
    static inline bool isSurvival = false;

    /// The level-progression item of remote configuration; null until remote configuration is ready.
    static const LevelProgressionSettings* GetLevelProgressionSettings();
    /// The remote tuning of the global settings; null until remote configuration is ready.
    static const GameGlobalsRemote* gameGlobalsRemoteTune();
    /// Remote configuration hands over its items here once it is ready.
    static void SetRemoteItems(std::shared_ptr<const LevelProgressionSettings> levelProgression,
                               std::shared_ptr<const GameGlobalsRemote> globals);

    /// The growth rules of unit attack and health.
    std::shared_ptr<CharacterStatData> characterStatData;

private:
    static inline std::shared_ptr<const LevelProgressionSettings> _levelProgression;
    static inline std::shared_ptr<const GameGlobalsRemote> _globals;
};

} // namespace fortsack
