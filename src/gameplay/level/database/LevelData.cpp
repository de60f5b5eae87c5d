/*
 * Parses a level database from JSON text and answers lookups by level index. `Parse` is all or
 * nothing: the entry readers throw on a bad value, and it turns the exception into an empty
 * result. A level's place in the array is its index, so an entry without a path still holds its
 * slot.
 */
#include "gameplay/level/database/LevelData.h"

#include "engine/content/Registered.h"
#include "engine/core/EnumNames.h"

#include <nlohmann/json.hpp>

namespace fortsack {

namespace {

// A start type is written by its name; a number, as older databases stored it, still reads.
StartType ReadStartType(const nlohmann::json& value) {
    if (value.is_string()) {
        if (const std::optional<StartType> named = ParseEnum<StartType>(value.get<std::string>()))
            return *named;
        throw std::invalid_argument("no start type " + value.get<std::string>());
    }
    const int number = value.get<int>();
    // `i2x2` serves as the upper bound, so a start type numbered above it is refused until this
    // line changes.
    if (number < 0 || number > static_cast<int>(StartType::i2x2))
        throw std::invalid_argument("no such start type");
    return static_cast<StartType>(number);
}

// Fields that are left out keep their defaults; a field of the wrong kind makes the whole text invalid.
LevelResourceInfo ReadEntry(const nlohmann::json& entry) {
    LevelResourceInfo info;
    if (!entry.is_object())
        throw std::invalid_argument("a level is not an object");
    // A null path counts as left out, whereas a null in the other two fields throws.
    if (const auto path = entry.find("resourcePath"); path != entry.end() && !path->is_null())
        info.resourcePath = path->get<std::string>();
    if (const auto override = entry.find("overrideInitialSection"); override != entry.end())
        info.overrideInitialSection = override->get<bool>();
    if (const auto start = entry.find("startType"); start != entry.end())
        info.startType = ReadStartType(*start);
    return info;
}

} // namespace

std::optional<LevelData> LevelData::Parse(std::string_view text) {
    // With exceptions off, broken syntax gives a discarded value, which fails the object test
    // below. The last argument lets the text contain comments.
    const nlohmann::json document = nlohmann::json::parse(text, nullptr, false, true);
    if (!document.is_object())
        return std::nullopt;
    try {
        LevelData data;
        if (const auto levels = document.find("levels"); levels != document.end())
            for (const nlohmann::json& entry : levels->get<std::vector<nlohmann::json>>())
                data.levels.push_back(ReadEntry(entry));
        if (const auto random = document.find("randomLevels"); random != document.end())
            data.randomLevels = random->get<std::vector<std::string>>();
        return data;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

// On failure `info` keeps what the caller had in it. For a first entry without a path and a second
// with one, index 0 gives false and index 1 fills `info`.
bool LevelData::TryGetLevel(int levelIndex, LevelResourceInfo& info) const {
    if (levelIndex < 0 || levelIndex >= StandardLevelCount() || levels[levelIndex].resourcePath.empty())
        return false;
    info = levels[levelIndex];
    return true;
}

std::string LevelDatabaseText::Name() const {
    const std::string& path = Path();
    return path.substr(path.rfind('/') + 1);
}

template class Registered<LevelDatabaseText>;

} // namespace fortsack
