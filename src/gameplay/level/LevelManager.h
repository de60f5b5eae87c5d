#pragma once

#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "gameplay/crowd/unit/GuyTypes.h"

#include <string>
#include <vector>

namespace fortsack {

class BloodSplat;
class GuyController;
class Node;

/// The level being played and its live units. Only the unit lists and what units and their pools call are
/// here so far.
class LevelManager : public Component {
public:
    /// The level manager of the run scene, published when it wakes.
    static inline Ref<LevelManager> instance;
    /// Where the unit templates live: good ones by their type's name, enemies by theme.
    static constexpr std::string_view UnitsFolder = "Units/";

    void Describe(Fields& fields) override;
    void Wake() override;

    /// Takes a good unit from the pool, of the template or else of the type's own, and puts it into play.
    GuyController* AddGoodGuy(Vec3 position, GoodGuyType type, const Node* unitTemplate = nullptr);
    /// Takes an enemy of the level's theme from the pool; the caller levels it.
    GuyController* AddBadGuy(Vec3 position);
    GuyController* AddBadArcherGuy(Vec3 position);
    /// Takes the unit out of the lists and gives it back to the pool.
    void RemoveGuy(GuyController& guy);
    /// An enemy that is being converted no longer counts as one, but stays the level's until it is done.
    void BeginConversion(GuyController& guy);
    /// Keeps a splat until the level is cleared.
    void RegisterBloodSplat(BloodSplat& splat);
    /// Gives back every unit and splat of the level, and removes what lies under the bush parent.
    void ClearLevel();

    void FreezeOpponents();
    void DidFreezeOpponents();
    void UnFreezeOpponents();

    /// The live units, in the order they came into play.
    std::vector<Ref<GuyController>> goodGuys;
    std::vector<Ref<GuyController>> badGuys;
    bool bossLevel = false;
    Ref<GuyController> CurrentHero;

private:
    GuyController* AddEnemy(Vec3 position, std::string_view kind);
    static void Place(GuyController& guy, Vec3 position);

    std::vector<Ref<GuyController>> _converting;
    std::vector<Ref<BloodSplat>> _splats;
};

} // namespace fortsack
