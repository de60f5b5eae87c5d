#pragma once

#include "engine/content/Asset.h"
#include "engine/core/Event.h"
#include "flow/rewards/EndChestDatas.h"

#include <memory>
#include <string_view>

namespace fortsack {

/// The end chest's progress: experience toward the next chest level and the level reached, kept in the
/// player's preferences. Every won level feeds it; a full chest levels up and is paid on the chest screen.
class EndChestManager final : public Asset {
public:
    static constexpr std::string_view Path = "UI/Rewards/EndChestManager";
    static constexpr std::string_view XpKey = "End_Chest_Xp";
    static constexpr std::string_view LevelKey = "End_Chest_Level";
    /// Set while a levelled-up chest waits to be paid: 0 until its reward is drawn, then the gems it pays.
    /// A game stopped meanwhile offers the chest again, or pays what was drawn, at its next start.
    static constexpr std::string_view OwedKey = "End_Chest_Owed";

    void Describe(Fields& fields) override;

    /// The manager, loaded on first use.
    static EndChestManager& Instance();
    /// Loads the manager now, so the first win doesn't wait for it.
    static void Preload() { Instance(); }

    /// The experience the current chest level needs.
    static float XpRequired();
    /// The share of the current level's experience gathered.
    static float PercentProgress();
    /// Adds experience; a full chest gains one level and carries the rest over.
    static void AddExp(float quantity);
    /// Starts the next chest level with some experience already in it.
    static void LevelUp(float restXp);
    /// What the chest of the level just reached pays, drawn now and owed until `Paid`; 0 when that level
    /// has no rewards.
    static int GetReward(bool usedRV);
    /// The drawn reward has been paid: nothing is owed any more.
    static void Paid();
    /// At the start of a game: pays a drawn reward that a stopped game left unpaid, or offers a chest that
    /// it levelled up and never opened at the next won level.
    static void Restore();
    /// Whether the last `AddExp` levelled the chest up.
    static bool LastIsLevelUp() { return Instance().lastIsLevelUp; }
    /// Marks the levelled-up chest as shown, so it is offered once.
    static void ClearLevelUp() { Instance().lastIsLevelUp = false; }

    /// Raised with the new experience when it grows within a level.
    Event<float> OnAddXp;
    /// Raised with the experience carried over when the chest levels up.
    Event<float> OnLevelUp;
    std::shared_ptr<EndChestDatas> chestDatas;
    bool lastIsLevelUp = false;
};

} // namespace fortsack
