#pragma once

#include "engine/scene/Component.h"
#include "gameplay/level/powers/MissionData.h"
#include "gameplay/level/powers/PowerType.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace fortsack {

class BuildingData;
class GuyController;
class KvGameManager;
class PlayerModel;
class Power;
class PowerData;
class SignalHub;

/// The run's element powers: the player's selected power, the power object built from it for each level,
/// which the battles start and every frame ticks, and the missions that unlock the powers. Missions count in
/// memory as the game reports progress and are stored whenever the unlocks are checked: at each won level and
/// each upgrade. Progress of a level lost before such a check is dropped at the next level's setup.
class PowerManager : public Component {
public:
    /// The preference key of the selection.
    static constexpr std::string_view PowerTypeKey = "PowerType";

    /// The run's power manager, found in the scenes on first use; null when none is loaded.
    static PowerManager* Instance();

    void Describe(Fields& fields) override;
    void Wake() override;
    void Start() override;
    void Update() override;
    void WhenDestroyed() override;

    /// The heroes' powers in hero mode, else the crowd's; the remote item is read at each call.
    const std::vector<std::shared_ptr<PowerData>>& AvailablePowers() const;
    /// The selection: in survival the run's own choice, else the stored one.
    PowerType Power() const;
    /// Stores the selection; the power object follows at the next level's setup.
    void Power(PowerType type);
    /// Hero mode is on and the selected power has a hero.
    bool IsHeroEnabled() const;
    /// The available power of that type, or null.
    PowerData* GetPowerData(PowerType type) const;
    /// The power object of the current level; none without a selection.
    fortsack::Power* CurrentPower() const { return _currentPower.get(); }

    /// While the magnet is the selected power, how far a gem reaches for the crowd: 2, or in hero mode the
    /// hero's damage factor; none while another power is selected.
    std::optional<float> CoinMagnetRadius() const;
    /// While the magnet is the selected power, how far a pickup of soldiers reaches for the crowd.
    std::optional<float> UnitPickupMagnetRadius() const;

    // What the power screen's buttons show of a power.

    /// The power's description; empty without data.
    std::string GetPower(PowerType type) const;
    /// The active mission's description; "Standard Army" without data, empty without an active mission.
    std::string GetMission(PowerType type) const;
    /// The active mission's target; 1 without data or active mission.
    int GetMissionTarget(PowerType type) const;
    /// The active mission's stored count; 10 without data or active mission, so such a button shows full.
    int GetMissionValue(PowerType type) const;

    // The battles' hooks.

    /// A battle begins against these enemies: the power is enabled on them.
    void BattleInit(const std::vector<GuyController*>& enemies, float enemyCount);
    /// One of ours touched an enemy.
    void EnemyContact(GuyController& good, GuyController& bad);
    /// A unit's contact effect is over.
    void PowerDone(GuyController& guy);

    // Missions.

    /// Adds, in memory, to the active mission of every available power whose mission counts `type`.
    void IncrementMissionProgress(MissionType type, int increment);
    /// Sets, in memory, the count of those missions.
    void SetMissionProgress(MissionType type, int value);
    /// Stores every active mission and raises `PowerUnlockedSignal` once when any reached its target just
    /// now.
    void CheckIfPowerUnlocked();
    void UnlockPower(PowerType type);
    void UnlockAllPowers();
    int Bosses() const { return GetMissionProgression(MissionType::Bosses); }
    /// The stored count of the first available power whose active mission counts `type`; 0 without one.
    int GetMissionProgression(MissionType type) const;

    /// The last check of the unlocks found a mission that reached its target then.
    bool didUnlock = false;

    std::vector<std::shared_ptr<PowerData>> classicPowers;
    std::vector<std::shared_ptr<PowerData>> heroPowers;

private:
    void SetupPowers();
    void OnLevelLoaded();
    void OnLevelCompleted();
    void OnBuildingUpgraded(const BuildingData& building);
    void OnUnitUpgraded();
    /// The active missions of the available powers that count `type`.
    std::vector<MissionData*> MissionsOf(MissionType type) const;

    static inline Ref<PowerManager> _instance;

    PowerType _power = PowerType::none;
    std::unique_ptr<fortsack::Power> _currentPower;
    Ref<SignalHub> _signalHub;
    Ref<PlayerModel> _playerModel;
    /// The run driver whose events are heard, to stop hearing them.
    Ref<KvGameManager> _gameManager;
};

} // namespace fortsack
