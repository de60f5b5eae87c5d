#pragma once

#include "engine/content/Asset.h"
#include "gameplay/level/database/StartType.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace fortsack {

/// One level of a database: its main section, and the start section it may insist on.
struct LevelResourceInfo {
    /// The main section's full resource path; empty means the database has no entry for the level.
    std::string resourcePath;
    /// Whether the level takes `startType` instead of the start the builder chose.
    bool overrideInitialSection = false;
    StartType startType = StartType::InitialSection20;
};

/// A parsed level database: hand-made levels by index, and the sections that fill the others.
class LevelData {
public:
    /// Reads a database text: an object with a `levels` array of entries and a `randomLevels` array of
    /// section paths, either of which may be left out. None when the text is no such document.
    static std::optional<LevelData> Parse(std::string_view text);

    /// The entry of a level index, when there is one with a section.
    bool TryGetLevel(int levelIndex, LevelResourceInfo& info) const;

    bool IsValidRandomIndex(int index) const { return index >= 0 && index < RandomLevelCount(); }
    /// Throws `std::out_of_range` for an index outside the list.
    const std::string& GetRandomLevelPath(int index) const { return randomLevels.at(index); }
    /// Throws `std::out_of_range` for an index outside the list.
    const std::string& GetResourcePathForLevel(int index) const { return levels.at(index).resourcePath; }

    int StandardLevelCount() const { return static_cast<int>(levels.size()); }
    int RandomLevelCount() const { return static_cast<int>(randomLevels.size()); }
    const std::vector<std::string>& RandomLevels() const { return randomLevels; }

    std::vector<LevelResourceInfo> levels;
    std::vector<std::string> randomLevels;
};

/// The text of a level database, a JSON document in a file ending ".levels". It is parsed when a database
/// is chosen, so a broken one is reported then and the default is used instead.
class LevelDatabaseText : public Asset {
public:
    static constexpr std::string_view Extension = ".levels";

    void LoadFile(std::string bytes) override { _text = std::move(bytes); }

    const std::string& Text() const { return _text; }
    /// The name that messages give it: the last part of its path.
    std::string Name() const;

private:
    std::string _text;
};

} // namespace fortsack
