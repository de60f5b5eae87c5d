#include "gameplay/level/PowerManager.h"

#include "app/KvPlayerData.h"
#include "app/PlayerModel.h"
#include "engine/content/Registered.h"
#include "engine/scene/Scene.h"
#include "engine/storage/Preferences.h"
#include "flow/AdminSettingsView.h"
#include "flow/KvGameManager.h"
#include "flow/SurvivalScreen.h"
#include "framework/signals/SignalHub.h"
#include "framework/signals/Signals.h"
#include "gameplay/level/LevelManager.h"
#include "gameplay/level/PowerSettings.h"
#include "gameplay/level/ThemeManager.h"
#include "gameplay/level/powers/Power.h"
#include "gameplay/level/powers/PowerData.h"
#include "meta/castle/BuildingData.h"

namespace fortsack {

namespace {

// What the power screen shows for a type that has no power: a full bar under the plain army.
constexpr int NoMissionTarget = 1;
constexpr int NoMissionValue = 10;
// The magnet's reach for gems and for pickups of soldiers.
constexpr float CoinMagnetReach = 2;
constexpr float UnitPickupMagnetReach = 2.9f;

bool HeroModeOn() {
    return KvGameManager::PowerSettings().value_or(PowerSettings{}).heroEnabled;
}

} // namespace

PowerManager* PowerManager::Instance() {
    if (!_instance)
        _instance = Scenes::FindComponent<PowerManager>();
    return _instance.Get();
}

void PowerManager::Describe(Fields& fields) {
    fields.Required("classicPowers", classicPowers);
    fields.Required("heroPowers", heroPowers);
    fields.Inject(_signalHub);
    fields.Inject(_playerModel);
}

void PowerManager::Wake() {
    _power = static_cast<PowerType>(Preferences::GetInt(PowerTypeKey));
    SetupPowers();
}

void PowerManager::Start() {
    if (KvGameManager* game = KvGameManager::instance) {
        _gameManager = game;
        game->onLevelLoaded.Add(this, &PowerManager::OnLevelLoaded);
        game->onLevelCompleted.Add(this, &PowerManager::OnLevelCompleted);
    }
    if (PlayerModel* model = _playerModel)
        model->OnBuildingUpgraded.Add(this, &PowerManager::OnBuildingUpgraded);
    KvPlayerData::ChangeUpgradeLevel.Add(this, &PowerManager::OnUnitUpgraded);
    OnLevelLoaded();
}

void PowerManager::Update() {
    if (_currentPower)
        _currentPower->Tick();
}

void PowerManager::WhenDestroyed() {
    if (KvGameManager* game = _gameManager) {
        game->onLevelLoaded.Remove(this);
        game->onLevelCompleted.Remove(this);
    }
    if (PlayerModel* model = _playerModel)
        model->OnBuildingUpgraded.Remove(this);
    KvPlayerData::ChangeUpgradeLevel.Remove(this);
}

const std::vector<std::shared_ptr<PowerData>>& PowerManager::AvailablePowers() const {
    return HeroModeOn() ? heroPowers : classicPowers;
}

PowerType PowerManager::Power() const {
    return KvGameManager::isSurvival ? SurvivalScreen::power : _power;
}

void PowerManager::Power(PowerType type) {
    _power = type;
    Preferences::SetInt(PowerTypeKey, static_cast<int>(type));
}

bool PowerManager::IsHeroEnabled() const {
    if (!HeroModeOn())
        return false;
    const PowerData* data = GetPowerData(Power());
    return data && data->heroSettings.hasHero;
}

PowerData* PowerManager::GetPowerData(PowerType type) const {
    for (const std::shared_ptr<PowerData>& data : AvailablePowers())
        if (data && data->powerType == type)
            return data.get();
    return nullptr;
}

std::optional<float> PowerManager::CoinMagnetRadius() const {
    if (Power() != PowerType::magnet)
        return std::nullopt;
    if (IsHeroEnabled() && _currentPower)
        return _currentPower->CurrentDamageMultiplier();
    return CoinMagnetReach;
}

std::optional<float> PowerManager::UnitPickupMagnetRadius() const {
    if (Power() != PowerType::magnet)
        return std::nullopt;
    return UnitPickupMagnetReach;
}

std::string PowerManager::GetPower(PowerType type) const {
    const PowerData* data = GetPowerData(type);
    return data ? data->GetPowerDescription() : std::string();
}

std::string PowerManager::GetMission(PowerType type) const {
    const PowerData* data = GetPowerData(type);
    if (!data)
        return "Standard Army";
    const MissionData* mission = data->MissionToUnlock();
    return mission ? mission->GetMissionDescription() : std::string();
}

int PowerManager::GetMissionTarget(PowerType type) const {
    const PowerData* data = GetPowerData(type);
    const MissionData* mission = data ? data->MissionToUnlock() : nullptr;
    return mission ? mission->valueToReach : NoMissionTarget;
}

int PowerManager::GetMissionValue(PowerType type) const {
    const PowerData* data = GetPowerData(type);
    const MissionData* mission = data ? data->MissionToUnlock() : nullptr;
    return mission ? mission->CurrentValue() : NoMissionValue;
}

void PowerManager::BattleInit(const std::vector<GuyController*>& enemies, float /*enemyCount*/) {
    if (_currentPower)
        _currentPower->OnPowerEnabled(enemies);
}

void PowerManager::EnemyContact(GuyController& good, GuyController& bad) {
    if (_currentPower)
        _currentPower->OnEnemyHit(good, bad);
}

void PowerManager::PowerDone(GuyController& guy) {
    if (_currentPower)
        _currentPower->RemoveGuy(guy);
}

std::vector<MissionData*> PowerManager::MissionsOf(MissionType type) const {
    std::vector<MissionData*> missions;
    for (const std::shared_ptr<PowerData>& data : AvailablePowers())
        if (MissionData* mission = data ? data->MissionToUnlock() : nullptr;
            mission && mission->missionType == type)
            missions.push_back(mission);
    return missions;
}

void PowerManager::IncrementMissionProgress(MissionType type, int increment) {
    for (MissionData* mission : MissionsOf(type))
        mission->IncrementMissionProgress(increment);
}

void PowerManager::SetMissionProgress(MissionType type, int value) {
    for (MissionData* mission : MissionsOf(type))
        mission->SetMissionProgress(value);
}

void PowerManager::CheckIfPowerUnlocked() {
    bool crossed = false;
    for (const std::shared_ptr<PowerData>& data : AvailablePowers())
        if (MissionData* mission = data ? data->MissionToUnlock() : nullptr)
            crossed = mission->SaveMissionProgression() || crossed;
    didUnlock = crossed;
    if (crossed && _signalHub)
        _signalHub->Get<PowerUnlockedSignal>().Dispatch();
}

void PowerManager::UnlockPower(PowerType type) {
    if (PowerData* data = GetPowerData(type))
        data->UnlockPower();
}

void PowerManager::UnlockAllPowers() {
    for (const std::shared_ptr<PowerData>& data : AvailablePowers())
        if (data)
            data->UnlockPower();
}

int PowerManager::GetMissionProgression(MissionType type) const {
    const std::vector<MissionData*> missions = MissionsOf(type);
    return missions.empty() ? 0 : missions.front()->CurrentValue();
}

void PowerManager::SetupPowers() {
    // In survival the run's own choice fights, not the classic selection.
    const PowerData* data = GetPowerData(Power());
    _currentPower = data ? data->GetPower(IsHeroEnabled()) : nullptr;
    for (const std::shared_ptr<PowerData>& power : AvailablePowers())
        if (MissionData* mission = power ? power->MissionToUnlock() : nullptr)
            mission->Init();
}

void PowerManager::OnLevelLoaded() {
    SetupPowers();
    if (const AdminSettingsView* admin = AdminSettingsView::view; admin && admin->powerButton.changed)
        Power(static_cast<PowerType>(admin->powerButton.index));
}

void PowerManager::OnLevelCompleted() {
    IncrementMissionProgress(MissionType::Level, 1);
    if (const LevelManager* level = LevelManager::instance) {
        if (level->bossLevel)
            IncrementMissionProgress(MissionType::Bosses, 1);
        if (level->bonusLevel)
            IncrementMissionProgress(MissionType::Bonus, 1);
    }
    if (ThemeManager::theme == ThemeType::Snowy)
        IncrementMissionProgress(MissionType::Snowy, 1);
    CheckIfPowerUnlocked();
}

void PowerManager::OnBuildingUpgraded(const BuildingData& /*building*/) {
    IncrementMissionProgress(MissionType::CastleBuildingUpgrade, 1);
    CheckIfPowerUnlocked();
}

void PowerManager::OnUnitUpgraded() {
    // The classic levels count, even while survival runs on its own levels from 0.
    SetMissionProgress(MissionType::UnitAttackUpgrade, KvPlayerData::classicAttack());
    SetMissionProgress(MissionType::UnitDefenseUpgrade, KvPlayerData::classicDefense());
    CheckIfPowerUnlocked();
}

template class Registered<PowerManager>;

} // namespace fortsack
