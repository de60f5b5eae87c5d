/*
 * Deals out the random sections one shuffled block at a time, reshuffling only when a level falls
 * in another block than the last call's. With 5 sections, index 12 is in block 2 at position 2.
 */
#include "gameplay/level/database/RandomLevelList.h"

#include "gameplay/level/database/LevelData.h"
#include "gameplay/level/database/SubtractiveRandom.h"

#include <utility>

namespace fortsack {

std::optional<std::string> RandomLevelList::GetRandomLevel(int levelIndex) {
    const int count = _levelData->RandomLevelCount();
    if (count == 0)
        return std::nullopt;
    const int block = levelIndex / count;
    // `_currentSeed` starts at 0, which is also the first block's number, so the missing list is
    // what triggers the first shuffle.
    if (!_levels || block != _currentSeed) {
        _levels = _levelData->RandomLevels();
        SubtractiveRandom random(block);
        // Fisher-Yates from the end; `j` is drawn from 0 to `i` - 1 before `i` drops, so an entry
        // may stay in place.
        for (int i = count; i > 1;) {
            const int j = random.Next(i);
            --i;
            std::swap((*_levels)[i], (*_levels)[j]);
        }
        _currentSeed = block;
    }
    return (*_levels)[levelIndex % count];
}

} // namespace fortsack
