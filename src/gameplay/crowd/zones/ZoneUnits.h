#pragma once

#include "engine/scene/LifeRef.h"
#include "gameplay/crowd/unit/GuyController.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace fortsack {

/// The units a zone keeps, in the order they came, each at most once. A unit that went back to its pool
/// reads as null, and so counts as dead.
using ZoneUnitSet = std::vector<LifeRef<GuyController>>;

namespace ZoneUnits {

/// Adds the unit unless the set holds it already.
inline void Add(ZoneUnitSet& set, GuyController& guy) {
    if (std::none_of(set.begin(), set.end(), [&](const auto& held) { return held.Get() == &guy; }))
        set.emplace_back(guy);
}

inline void Remove(ZoneUnitSet& set, const GuyController& guy) {
    std::erase_if(set, [&](const auto& held) { return held.Get() == &guy; });
}

inline bool IsAlive(const GuyController* guy) {
    return guy && !guy->IsDead();
}

/// Fills `alive` with the live units of the set and gives how many are dead.
inline int Alive(const ZoneUnitSet& set, std::vector<GuyController*>& alive) {
    alive.clear();
    int dead = 0;
    for (const auto& held : set) {
        if (GuyController* guy = held.Get(); IsAlive(guy))
            alive.push_back(guy);
        else
            ++dead;
    }
    return dead;
}

/// Fills `near` with the live units of the list closer than `range` to `centre`.
template <class List>
void AliveWithin(const List& list, Vec3 centre, float range, std::vector<GuyController*>& near) {
    near.clear();
    for (const auto& held : list)
        if (GuyController* guy = held.Get();
            IsAlive(guy) && glm::distance(guy->GetNode().Position(), centre) < range)
            near.push_back(guy);
}

/// Every running unit of `from` gets a random target of `targets`.
void PairRunning(const std::vector<GuyController*>& from, const std::vector<GuyController*>& targets);

} // namespace ZoneUnits
} // namespace fortsack
