/*
 * Runs over the game's real content and its source code to find files that don't load and classes
 * that nothing uses. The first test reports each problem that CheckAll gives. The second takes the
 * registered class names and sorts them by three sources: what was made while the content was
 * checked, what a regular expression finds in the code under src, and the LeftUnplaced list of
 * allowed exceptions. Both tests add the content roots first, since without them there would be no
 * real files to look at.
 */
#include "engine/content/Content.h"
#include "engine/content/Registered.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>

namespace fortsack {
namespace {

// The content check: every file under content/ and generated/ loads, or the test lists what is wrong.
TEST(ContentCheck, EveryFileLoads) {
    Content::AddRootsBesideProgram();
    // Guards against a check that passes because it found nothing: with no files CheckAll would
    // have no problem to give. The assertion stops the test here instead.
    ASSERT_THAT(Content::ListFiles(), ::testing::Contains("Settings/Layers.json"))
        << "the real content is found";
    std::string report;
    // The problems are gathered first and shown in one failure, so a single run lists all that has
    // to be mended.
    for (const std::string& problem : Content::CheckAll())
        report += "\n  " + problem;
    EXPECT_TRUE(report.empty()) << "Broken content:" << report;
}

// Classes that content may leave alone, each with its reason.
const std::map<std::string, std::string, std::less<>> LeftUnplaced = {
    {"AdHand", "a hand under the finger for recordings: the game's own scenes carry none"},
    {"AwakeAreaSpawner", "nothing places it: the run's driver spawns each level's start crowd itself"},
    {"AwakeBattleZoneSpawner", "nothing places it: the level builder sets up each level's final zone itself"},
    {"AutoRotator", "a spinner about a world axis for designers to put on a scene object; what spins in this "
                    "game has its own driver or turns with RotateOverTime"},
    {"BadgeControllerCastle", "the castle's tab, which the castle's home screens will place"},
    {"Binding",
     "lists scene components for the container; every installer of this game binds its own in code"},
    {"BuildingData", "the castle's buildings, which the castle scene will place"},
    {"CapsuleCollider",
     "a round-ended collider that nothing of this game has the shape of: soldiers and round "
     "things are discs, bars and kerbs boxes, the sand and walls outlines"},
    {"CohortData", "a cohort named as data, which nothing in the game asks after"},
    {"Controller", "a developer's spot for experiments, which does nothing"},
    {"DebugLabel", "a debugging aid for a developer's scene, not part of the game"},
    {"DifficultyProgressionData", "per-level multipliers that nothing in the game reads"},
    {"EdgeCollider",
     "the open edges of the older block terrain, which nothing builds; this game's sand cells "
     "and walls are closed outlines"},
    {"Follow",
     "a follower for designers to put on a scene object; the camera follows the crowd with its own"},
    {"FpsDisplay", "a debugging aid for a developer's scene; the game's own frame-rate texts come with its "
                   "quality settings"},
    {"HomeHudCounter", "a counter of the home's HUD, which nothing in the game updates yet"},
    {"IAPPopup", "the shop's offer of a product, which the shop's screens will place; nothing is sold here"},
    {"LockedButton", "the old main menu's survival and city buttons, which those modes will place"},
    {"Motor", "a mover for designers to put on a scene object; what moves in this game has its own driver"},
    {"MultiplierItemController", "a tile of the loot multiplier, which the raid-complete screen will place"},
    {"NavBarButtonLock", "the base of the tab locks, which never locks: tabs carry its kinds"},
    {"NavBarButtonLockCity", "the city's tab lock, which the city's home screens will place"},
    {"PerlinNoiseOffset",
     "a height scatter for designers to put on a scene object; the game's props sit as placed"},
    {"PoolManager", "an older pool keeper whose pooling does nothing; the game pools through PrefabManager"},
    {"PreloadScript", "the older one-scene loader, which the boot road doesn't use"},
    {"RaidConfigData", "the raid's tuning, which the raid scene will place"},
    {"ReverseSizeFitter",
     "makes a fitted panel's fitters above it lay out again; here a fitted panel already "
     "measures the fitted rows inside it, as the settings panel does"},
    {"RotateAtAwake", "straightens a scene object as it wakes, for designers; what this game places turned "
                      "is meant to stay so"},
    {"RotateObject", "the shop's turntable, which the shop's screens will place"},
    {"RotationSimulator", "a rolling look for round bodies; the game has no ball, and its barrels stand"},
    {"RvMultiplierController", "the loot multiplier, which the raid-complete screen will place"},
    {"ShakeOnEnable",
     "shakes the camera as an object appears; the camera's shakes come through its own service"},
    {"ShopNavBarButtonValidation", "the shop's tab switch, which the shop's screens will place"},
    {"SimpleAnimation",
     "plays a clip without states; this game's clips play through the animators and the doobers"},
    {"Switch", "a floor switch that stays spent once pressed; the bolted door's plate is a gate instead, "
               "which closes again for each new level"},
    {"TextSprites",
     "the numbered pictures inside the heroes' and raid screens' texts, which those screens will "
     "place; named ones come from Sprites/ without it"},
    {"ToolTipScript",
     "the old main menu's unlock hints of survival and the city, which those modes will place"},
    {"UpdateClock", "per-frame events for code that is no component; nothing of this game listens to them"},
    {"WorldParentScript",
     "moves a scene object under the world's root; every object of this game is placed there already"},
};

// The last part of a class name: "ChestRoom::Chest" is added in code as Chest inside its namespace.
std::string ShortName(const std::string& name) {
    // The search runs from the end, so just the last part is left however deep the nesting: in
    // "ChestRoom::Chest" the colons are found at 9, and the text from 11 on is "Chest". A name
    // without colons comes back whole.
    const std::size_t colons = name.rfind("::");
    return colons == std::string::npos ? name : name.substr(colons + 2);
}

// The short names of the classes that code under the folder names in a pattern's first group.
std::set<std::string> NamedInCode(const std::string& folder, const std::regex& pattern) {
    // A set, because the same class is often named in several places, and one mention is enough.
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        // The walk yields folders as well as files, and a folder can't be read as text.
        if (!entry.is_regular_file())
            continue;
        std::ifstream file(entry.path());
        std::stringstream text;
        text << file.rdbuf();
        // The whole file goes into one named string. The regex iterator keeps positions inside it,
        // so the string has to outlive the loop, and a match may run over a line break, which
        // reading line by line would miss.
        const std::string source = text.str();
        // A default-made regex iterator marks the end, which is what "end" is here.
        for (std::sregex_iterator match(source.begin(), source.end(), pattern), end; match != end; ++match)
            names.insert((*match)[1]);
    }
    return names;
}

// The classes that the game's code makes itself: components it adds to nodes, assets it makes.
std::set<std::string> MadeByCode() {
    // Finds the text Add<...>, make_shared<...> and make_unique<...>, skips any namespaces in
    // front and catches the last name: Add<ChestRoom::Chest> gives "Chest". The closing bracket
    // must follow the name, so a class that has template arguments of its own doesn't match. The
    // folder is joined to the macro as neighbouring string literals, so the macro must be a
    // literal too.
    return NamedInCode(
        FORTSACK_PROJECT "/src",
        std::regex(R"((?:\bAdd|make_shared|make_unique)<\s*(?:[A-Za-z_]\w*::)*([A-Za-z_]\w*)\s*>)"));
}

// The classes that the tests define for themselves, which content has no reason to place.
std::set<std::string> RegisteredByTests() {
    // Catches lines such as "template class Registered<ContentTuning>;" in the test sources. A
    // test class registered that way needs no entry in LeftUnplaced.
    return NamedInCode(FORTSACK_PROJECT "/tests",
                       std::regex(R"(Registered<\s*(?:[A-Za-z_]\w*::)*([A-Za-z_]\w*)\s*>)"));
}

// Every class that content can name is placed by some content or made by the game's code, so that nothing
// built for the game lies unused.
TEST(ContentCheck, EveryClassIsPlaced) {
    Content::AddRootsBesideProgram();
    // Called for its effect: Registry::WasMade is asked below about what loading the content made,
    // so the check has to run first. Its problems are dropped here because EveryFileLoads reports
    // them.
    Content::CheckAll();
    // Components and assets are registered apart, and both can be named in content, so the two
    // lists are joined.
    std::vector<std::string> classes = Registry::ComponentNames();
    for (const Registry::AssetType& type : Registry::Assets())
        classes.push_back(type.name);
    const std::set<std::string> byCode = MadeByCode();
    const std::set<std::string> byTests = RegisteredByTests();

    std::string unplaced, stale;
    for (const std::string& name : classes) {
        // Test classes live in the same registry as the game's when they are linked into one
        // program, and no content places them.
        if (byTests.contains(ShortName(name)))
            continue;
        // The registry knows the full name, while the names found in code have lost their
        // namespace, so each side is asked with its own form. Two classes with the same last part
        // count as one for the search in code.
        const bool placed = Registry::WasMade(name) || byCode.contains(ShortName(name));
        // LeftUnplaced is keyed by the full registered name, so a class inside a namespace would
        // have to be listed with it.
        const bool listed = LeftUnplaced.contains(name);
        // The list has to match in both directions. A class neither placed nor listed fails as
        // unplaced; a class both placed and listed fails as stale, so an entry must go once its
        // class comes into use. The two other combinations are fine.
        if (!placed && !listed)
            unplaced += "\n  " + name;
        if (placed && listed)
            stale += "\n  " + name;
    }
    EXPECT_TRUE(unplaced.empty()) << "Placed by no content and made by no code:" << unplaced;
    EXPECT_TRUE(stale.empty()) << "Listed as unplaced, but placed now:" << stale;
}

} // namespace
} // namespace fortsack
