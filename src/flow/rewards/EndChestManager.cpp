#include "flow/rewards/EndChestManager.h"

#include "app/KvPlayerData.h"
#include "engine/content/Content.h"
#include "engine/content/Registered.h"
#include "engine/core/Log.h"
#include "engine/storage/Preferences.h"

#include <algorithm>
#include <cmath>

namespace fortsack {

void EndChestManager::Describe(Fields& fields) {
    fields.Required("chestDatas", chestDatas);
}

EndChestManager& EndChestManager::Instance() {
    static const std::shared_ptr<EndChestManager> instance = Content::Load<EndChestManager>(Path);
    return *instance;
}

float EndChestManager::XpRequired() {
    const EndChestDatas& datas = *Instance().chestDatas;
    const int level = Preferences::GetInt(LevelKey, 0);
    const float fraction =
        datas.MaxLevel() > 0 ? static_cast<float>(level) / static_cast<float>(datas.MaxLevel()) : 0.f;
    const float factor = std::clamp(datas.EvaluateCurve(fraction), 0.f, 1.f);
    return std::lerp(datas.levelUpMinimumXpRequired, datas.levelUpMaximumXpRequird, factor);
}

float EndChestManager::PercentProgress() {
    return Preferences::GetFloat(XpKey, 0) / XpRequired();
}

void EndChestManager::AddExp(float quantity) {
    EndChestManager& manager = Instance();
    // A chest that a stopped game never opened is still offered.
    manager.lastIsLevelUp = Preferences::Has(OwedKey) && Preferences::GetInt(OwedKey, 0) == 0;
    const float xp = Preferences::GetFloat(XpKey, 0) + quantity;
    const float required = XpRequired();
    if (required <= xp) {
        LevelUp(std::fmod(xp, required));
        return;
    }
    Preferences::SetFloat(XpKey, xp);
    manager.OnAddXp(xp);
}

void EndChestManager::LevelUp(float restXp) {
    EndChestManager& manager = Instance();
    Preferences::SetFloat(XpKey, restXp);
    Preferences::SetInt(LevelKey, Preferences::GetInt(LevelKey, 0) + 1);
    // Stored with the new level, in the same frame: the chest is owed from now until it is paid.
    Preferences::SetInt(OwedKey, 0);
    manager.OnLevelUp(restXp);
    manager.lastIsLevelUp = true;
}

int EndChestManager::GetReward(bool usedRV) {
    const std::shared_ptr<Rewarder> rewarder =
        Instance().chestDatas->GetRandomRewarderAtLevel(Preferences::GetInt(LevelKey, 0) - 1);
    if (!rewarder) {
        // A chest level authored without rewards pays nothing rather than failing the screen.
        Log::Error("End chest level {} has no rewards", Preferences::GetInt(LevelKey, 0) - 1);
        return 0;
    }
    const int amount = usedRV ? rewarder->GetRvRewardAmount() : rewarder->GetRewardAmount();
    if (Preferences::Has(OwedKey))
        Preferences::SetInt(OwedKey, std::max(amount, 0));
    return amount;
}

void EndChestManager::Paid() {
    Preferences::Delete(OwedKey);
}

void EndChestManager::Restore() {
    if (!Preferences::Has(OwedKey))
        return;
    // No chest pays more than this; a larger stored amount was not written by the game.
    constexpr int MostOwed = 100000;
    const int owed = Preferences::GetInt(OwedKey, 0);
    if (owed > 0) {
        Log::Info("The end chest's {} gems, drawn before the game stopped, are paid now", owed);
        KvPlayerData::AddCoins(std::min(owed, MostOwed));
        Paid();
        return;
    }
    Log::Info("The end chest that the game stopped before opening is offered at the next won level");
}

template class Registered<EndChestManager>;

} // namespace fortsack
