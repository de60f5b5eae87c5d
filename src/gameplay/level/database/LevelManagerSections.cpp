// The level manager's choice of sections: which templates make the track of a level index.
#include "app/KvGameGlobals.h"
#include "commons/random/KvRandom.h"
#include "engine/core/EnumNames.h"
#include "flow/KvGameManager.h"
#include "framework/log/GameLog.h"
#include "gameplay/level/LevelManager.h"
#include "gameplay/level/ThemeManager.h"
#include "gameplay/level/database/LevelData.h"
#include "gameplay/level/database/LevelDataSet.h"
#include "gameplay/level/database/RandomLevelList.h"

#include <string>

namespace fortsack {

namespace {

constexpr std::string_view SectionsFolder = "Level/Sections/";
constexpr int SurvivalSectionCount = 50;
// The pivot sections are numbered from 2; levels of every other index take one until index 100, then
// every fourth.
constexpr int FirstPivot = 2;
constexpr int LastPivot = 14;
constexpr int PivotEveryLevelsLate = 4;
constexpr int PivotEveryLevelsEarly = 2;
constexpr int LatePivotFrom = 100;
constexpr int BonusSectionCount = 7;
constexpr int PhysicsSectionCount = 12;
constexpr int LargeKnightSectionCount = 9;
// Within each run of eight levels, the sixth is a physics level and the second a large-knight level.
constexpr int FamilyCycle = 8;
// Compared with the remainder of the zero-based index: 5, 13 and 21 are physics levels, 1, 9 and
// 17 large-knight levels. Both remainders are odd, so neither family takes an index divisible by 2
// or 4 from the pivots.
constexpr int PhysicsInCycle = 5;
constexpr int LargeKnightInCycle = 1;

// The family carries its subfolder and file prefix: "Bonus/Bonus" and 3 give
// "Level/Sections/Bonus/Bonus3".
std::string Numbered(std::string_view family, int number) {
    return std::string(SectionsFolder) + std::string(family) + std::to_string(number);
}

// One draw of the level generator, both ends included.
int Draw(int from, int to) {
    return KvRandom::Range(from, to, true);
}

std::string PivotSection() {
    const int number = Draw(FirstPivot, LastPivot);
    return Numbered("Pivot/PivotSection", number);
}

} // namespace

void LevelManager::Init() {
    const std::optional<LevelDatabaseSettings> settings = KvGameManager::GetLevelDatabaseSettings();
    // Missing settings count the same as disabled ones: both give the default database.
    const LevelDatabaseName name =
        settings && settings->enabled ? settings->ParsedDatabaseName() : LevelDatabaseName::Default;
    _levelData = std::make_unique<LevelData>(_levelDataSet ? _levelDataSet->GetLevelData(name) : LevelData{});
    // The list keeps a pointer to `*_levelData`, so it is built second and has to be rebuilt
    // whenever the data is replaced; a list from an earlier `Init` would point at destroyed data.
    _randomLevelList = std::make_unique<RandomLevelList>(*_levelData);
}

// Works on the level number counted from one. With a frequency of 5 and 20 theme levels, index 4
// (number 5) is a bonus level, while index 19 (number 20) is not, since it is also a multiple of
// the theme length.
bool LevelManager::IsBonusLevel(int playerLevel) {
    const int number = playerLevel + 1;
    return number % KvGameGlobals::bonusLevelFrequency == 0 && number % KvGameGlobals::themeLevels != 0;
}

std::string LevelManager::GetStartSectionName(StartType type) {
    return std::string(ZoningFolder) + EnumName(ThemeManager::theme) + "/" + EnumName(type);
}

// Returns a reference to the member, which the next call overwrites; copy it to keep it. The
// result is the start section followed by one playable section.
const std::vector<std::string>& LevelManager::BuildSections(int levelIndex) {
    sectionNames = {GetStartSectionName(startType)};
    if (KvGameManager::isSurvival)
        LevelsOfSurvival(levelIndex);
    else
        StandardLevelsCohort(levelIndex);
    return sectionNames;
}

// A trial section comes before the database entry, and the entry before a generated section.
// `entry` holds level data only when `listed` is true, so each use of it is guarded by that flag.
void LevelManager::StandardLevelsCohort(int levelIndex) {
    LevelResourceInfo entry;
    const bool listed = _levelData->TryGetLevel(levelIndex, entry);
    if (trialSection) {
        // A section tried at its own level starts from the start section that level asks for.
        if (listed && entry.resourcePath == *trialSection && entry.overrideInitialSection) {
            startType = entry.startType;
            sectionNames[0] = GetStartSectionName(startType);
        }
        sectionNames.push_back(*trialSection);
        return;
    }
    if (!listed) {
        GenerateRandomLevel(levelIndex);
        return;
    }
    if (entry.overrideInitialSection) {
        // The start section was already put in slot 0 from the old `startType`, so the member and
        // the name are changed together.
        startType = entry.startType;
        sectionNames[0] = GetStartSectionName(startType);
    }
    sectionNames.push_back(entry.resourcePath);
}

// The order of the branches matters, as the first match wins. Below index 100 the even indices
// take pivots, leaving remainders 3 and 7 of eight to the random list. From index 100 only
// multiples of 4 are pivots, so remainders 2 and 6 go to the random list as well: 102 is random,
// 104 a pivot.
void LevelManager::GenerateRandomLevel(int levelIndex) {
    sectionNames = {GetStartSectionName(startType)};
    const int pivotEvery = levelIndex < LatePivotFrom ? PivotEveryLevelsEarly : PivotEveryLevelsLate;
    if (bonusLevel) {
        const int number = Draw(1, BonusSectionCount);
        sectionNames.push_back(Numbered("Bonus/Bonus", number));
    } else if (levelIndex % FamilyCycle == PhysicsInCycle) {
        const int number = Draw(1, PhysicsSectionCount);
        sectionNames.push_back(Numbered("Physics/ph", number));
    } else if (levelIndex % FamilyCycle == LargeKnightInCycle) {
        const int number = Draw(1, LargeKnightSectionCount);
        sectionNames.push_back(Numbered("LargeKnights/lkn", number));
    } else if (levelIndex % pivotEvery == 0) {
        sectionNames.push_back(PivotSection());
    } else if (std::optional<std::string> random = _randomLevelList->GetRandomLevel(levelIndex)) {
        sectionNames.push_back(std::move(*random));
    } else {
        // A database without random sections has nothing for this level: a pivot section keeps the
        // track playable.
        GameLog::LogWarning("No random sections for level " + std::to_string(levelIndex + 1) +
                            ", taking a pivot section");
        sectionNames.push_back(PivotSection());
    }
}

void LevelManager::SetupLevelsOfSurvival(bool shuffle) {
    survivalLevels.clear();
    for (int i = 1; i <= SurvivalSectionCount; ++i)
        survivalLevels.push_back(Numbered("Survival/SU", i));
    // `survivalLevels` keeps the numbered order 1 to 50; only the queue made from it is shuffled.
    const std::vector<std::string> queue =
        shuffle ? KvRandom::Shuffle(survivalLevels) : KvRandom::Clone(survivalLevels);
    randomLevels.assign(queue.begin(), queue.end());
}

void LevelManager::LevelsOfSurvival(int /*levelIndex*/) {
    sectionNames = {GetStartSectionName(startType)};
    if (randomLevels.empty())
        SetupLevelsOfSurvival(true);
    // The front section is read but not removed, so building the track again before `LevelUp`
    // gives the same section. A trial section replaces it without using up the queue.
    sectionNames.push_back(trialSection ? *trialSection : randomLevels.front());
}

void LevelManager::LevelUp() {
    if (!KvGameManager::isSurvival)
        return;
    // `pop_front` on an empty queue is undefined, so the queue is filled first if need be.
    if (randomLevels.empty())
        SetupLevelsOfSurvival(true);
    randomLevels.pop_front();
}

} // namespace fortsack
