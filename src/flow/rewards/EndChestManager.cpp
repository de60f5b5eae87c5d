#include "flow/rewards/EndChestManager.h"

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
    manager.lastIsLevelUp = false;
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
    return usedRV ? rewarder->GetRvRewardAmount() : rewarder->GetRewardAmount();
}

template class Registered<EndChestManager>;

} // namespace fortsack
