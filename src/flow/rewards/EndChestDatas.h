#pragma once

#include "engine/content/Asset.h"
#include "engine/math/Math.h"
#include "flow/rewards/Rewarder.h"

#include <memory>
#include <vector>

namespace fortsack {

/// The rewards one chest level may pay.
struct LevelReward {
    std::vector<std::shared_ptr<Rewarder>> rewards;

    void Describe(Fields& fields);
};

/// The end chest's table: how much experience each chest level needs and what each level pays.
class EndChestDatas final : public Asset {
public:
    static constexpr float DefaultMinimumXp = 100;
    static constexpr float DefaultMaximumXp = 1000;

    void Describe(Fields& fields) override;

    /// The level, clamped into the table.
    int ClampedLevelReward(int level) const;
    /// One rewarder of the level's entry, drawn evenly; null when the entry is empty.
    std::shared_ptr<Rewarder> GetRandomRewarderAtLevel(int level) const;
    /// Every rewarder of the level's entry.
    const std::vector<std::shared_ptr<Rewarder>>& GetAllRewardAtLevel(int level) const;
    /// The number of chest levels.
    int MaxLevel() const { return static_cast<int>(levelRewards.size()); }
    /// The curve at a fraction: straight lines between its keys, flat beyond the first and last.
    float EvaluateCurve(float fraction) const;

    float levelUpMinimumXpRequired = DefaultMinimumXp;
    float levelUpMaximumXpRequird = DefaultMaximumXp;
    /// Keys of (fraction of the chest levels, interpolation factor), by rising fraction.
    std::vector<Vec2> progressXpCurve{Vec2(0, 0), Vec2(1, 1)};
    std::vector<LevelReward> levelRewards;
};

} // namespace fortsack
