#pragma once

#include "engine/content/Asset.h"

#include <memory>

namespace fortsack {

class Sprite;

/// One reward a chest may hold: an amount drawn from an authored range, and a larger one when a rewarded
/// video was watched for it.
class Rewarder : public Asset {
public:
    /// The picture of the reward.
    virtual std::shared_ptr<Sprite> Icon() const = 0;
    /// The smallest amount of a plain draw.
    virtual int QuantityMin() const = 0;
    /// The plain draw stays below this unless it equals the minimum.
    virtual int QuantityMax() const = 0;
    /// What a watched video multiplies the draw by.
    virtual float RvMultiplicator() const = 0;
    /// Pays a plain draw to the player.
    virtual void GetReward() = 0;
    /// Pays a video draw to the player.
    virtual void GetRvReward() = 0;
    /// A plain draw, not paid.
    virtual int GetRewardAmount() const = 0;
    /// A video draw, not paid.
    virtual int GetRvRewardAmount() const = 0;
};

} // namespace fortsack
