/*
 * Looks up the rewarders of a chest level and evaluates the experience curve. Lookups clamp the
 * level first, so a level past the table's end keeps paying the last entry.
 */
#include "flow/rewards/EndChestDatas.h"

#include "engine/content/Registered.h"
#include "engine/math/Random.h"

#include <algorithm>

namespace fortsack {

void LevelReward::Describe(Fields& fields) {
    fields("rewards", rewards);
}

void EndChestDatas::Describe(Fields& fields) {
    fields("levelUpMinimumXpRequired", levelUpMinimumXpRequired);
    fields("levelUpMaximumXpRequird", levelUpMaximumXpRequird);
    fields("progressXpCurve", progressXpCurve);
    fields.Required("levelRewards", levelRewards);
}

int EndChestDatas::ClampedLevelReward(int level) const {
    // With five levels, 7 becomes 4 and -1 becomes 0. The inner max keeps the upper bound from
    // falling below 0 on an empty table, where the result 0 is still no valid index.
    return std::clamp(level, 0, std::max(0, MaxLevel() - 1));
}

const std::vector<std::shared_ptr<Rewarder>>& EndChestDatas::GetAllRewardAtLevel(int level) const {
    static const std::vector<std::shared_ptr<Rewarder>> none;
    return levelRewards.empty() ? none : levelRewards[ClampedLevelReward(level)].rewards;
}

std::shared_ptr<Rewarder> EndChestDatas::GetRandomRewarderAtLevel(int level) const {
    const std::vector<std::shared_ptr<Rewarder>>& rewards = GetAllRewardAtLevel(level);
    if (rewards.empty())
        return nullptr;
    return rewards[Random::Range(0, static_cast<int>(rewards.size()))];
}

float EndChestDatas::EvaluateCurve(float fraction) const {
    if (progressXpCurve.empty())
        return fraction;
    if (fraction <= progressXpCurve.front().x)
        return progressXpCurve.front().y;
    // Here the fraction lies above the previous key. With keys (0,0), (0.5,0.2), (1,1), a fraction
    // of 0.75 gives 0.2 + 0.8 * 0.25 / 0.5 = 0.6.
    for (std::size_t i = 1; i < progressXpCurve.size(); ++i) {
        const Vec2 a = progressXpCurve[i - 1];
        const Vec2 b = progressXpCurve[i];
        if (fraction <= b.x)
            return b.x > a.x ? a.y + (b.y - a.y) * (fraction - a.x) / (b.x - a.x) : b.y;
    }
    return progressXpCurve.back().y;
}

template class Registered<EndChestDatas>;

} // namespace fortsack
