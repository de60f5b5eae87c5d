/*
 * Holds the authored settings of a gem reward, an icon, a range and a video multiplier, and hands
 * them out through the Rewarder interface.
 */
#pragma once

#include "flow/rewards/Rewarder.h"

namespace fortsack {

/// A chest reward of the gem currency, which the run shows as coins.
class RewarderGems final : public Rewarder {
public:
    static constexpr int DefaultQuantity = 50;
    static constexpr float DefaultRvMultiplicator = 3;

    void Describe(Fields& fields) override;

    std::shared_ptr<Sprite> Icon() const override { return _icon; }
    int QuantityMin() const override { return _quantityMin; }
    int QuantityMax() const override { return _quantityMax; }
    float RvMultiplicator() const override { return _rvMultiplicator; }
    void GetReward() override;
    void GetRvReward() override;
    int GetRewardAmount() const override;
    int GetRvRewardAmount() const override;

private:
    std::shared_ptr<Sprite> _icon;
    // Both bounds start equal, so a reward without authored values pays 50 gems, or 150 after a
    // video.
    int _quantityMin = DefaultQuantity;
    int _quantityMax = DefaultQuantity;
    float _rvMultiplicator = DefaultRvMultiplicator;
};

} // namespace fortsack
