#pragma once

#include <optional>
#include <string>
#include <vector>

namespace fortsack {

class LevelData;

/// Serves a database's random sections in blocks: the levels of each run of as many indices as there are
/// random sections share one shuffle, seeded by the block's number, so a level always gets the same section
/// and a block never repeats one.
class RandomLevelList {
public:
    /// Draws from a database that outlives the list.
    explicit RandomLevelList(const LevelData& levelData) : _levelData(&levelData) {}

    /// The section for a level index; none when the database has no random sections.
    std::optional<std::string> GetRandomLevel(int levelIndex);

private:
    int _currentSeed = 0;
    std::optional<std::vector<std::string>> _levels;
    const LevelData* _levelData;
};

} // namespace fortsack
