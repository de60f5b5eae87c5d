/*
 * Drives the admin screen through its own handlers and reads the outcome from its buttons, the
 * shared material, the theme manager and the stored preferences. Most tests author a small screen
 * as JSON text, clone it, let one frame pass and then type or tap. Loops that build several
 * screens destroy each one and run another frame before building the next, while preferences
 * written in one pass are still there for the next pass of the same test. The last two tests load
 * the game's own templates instead, to check that the units and the settings screen are authored
 * to match.
 */
#include "app/KvGameGlobals.h"
#include "app/KvPlayerData.h"
#include "engine/Frames.h"
#include "engine/content/Content.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Node.h"
#include "engine/storage/Preferences.h"
#include "flow/AdminSettingsView.h"
#include "flow/SettingsView.h"
#include "flow/settings/AdminButtonScript.h"
#include "gameplay/level/ThemeManager.h"
#include "host/VirtualDevice.h"
#include "services/DataDirectory.h"

#include <gtest/gtest.h>

namespace fortsack {
namespace {

/// The material that the test screens paint in the crowd's colour.
void AddTeamMaterial() {
    // The static initialiser runs its lambda once per process, so the file is registered a single
    // time however many screens and tests ask for it.
    static const bool added = [] {
        Content::AddFile("Test/AdminTeam.json", R"({"type": "Material", "color": "#FFFFFF"})");
        return true;
    }();
    (void)added;
}

/// An admin screen with the crowd's colour row and the army stepper, the crowd's colour authored as `colour`.
AdminSettingsView& MakeAdmin(const std::string& colour) {
    // Templates are loaded once by path, so each colour gets a file of its own.
    const std::string path = "Test/Admin" + colour.substr(1);
    // The material has to be registered before the template is loaded, because the screen's JSON
    // names it as guyMaterial.
    AddTeamMaterial();
    Content::AddFile(path + ".json", R"({"AdminSettingsView": {"guyColor": ")" + colour + R"(",
                                                          "guyMaterial": "Test/AdminTeam"},
      "children": [
        {"name": "Colour", "AdminButtonScript": {"override": "guyColorButton", "settingName": "TestColour",
                                                 "fieldImage": "Swatch"}},
        {"name": "Swatch", "UiImage": {}},
        {"name": "Army", "AdminButtonScript": {"override": "guyArmyButton", "settingName": "TestArmy"}}]})");
    // Each call returns a fresh clone, so two screens of the same authored colour don't share
    // button state. What one of them stored in the preferences does outlive it.
    AdminSettingsView& admin = Content::LoadTemplate(path).Clone().Get<AdminSettingsView>();
    ::fortsack::testing::RunFrames(1);
    return admin;
}

// The name must be one of the children authored in MakeAdmin that carry an AdminButtonScript, such
// as "Colour" or "Army", since the found node is dereferenced at once.
AdminButtonScript& Row(AdminSettingsView& admin, std::string_view name) {
    return admin.GetNode().FindChild(name)->Get<AdminButtonScript>();
}

using AdminSettings = testing::DataDirectoryTest;

// Exact comparison is enough here because the expected channels are whole zeros and ones. Alpha
// counts too: opaque black and transparent black are different colours.
bool Same(const Color& a, const Color& b) {
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

TEST_F(AdminSettings, ATypedColourComesIntoForceOnlyWhenItChangesTheColour) {
    AddTeamMaterial();
    // This is the material that the screen refers to by path, so paint applied by the screen can
    // be read back through this pointer.
    const std::shared_ptr<Material> team = Content::Load<Material>("Test/AdminTeam");
    struct Case {
        const char* authored;
        const char* typed;
        Color expected;
        bool changed;
    };
    // Text that isn't a colour reads as transparent black. Over "#2F8CFF" that is a change like
    // any other; over "#00000000" it equals the authored colour, so nothing counts as changed. The
    // last case also needs the stored flag to be back at 0 after the two before it left it at 1.
    for (const Case& c : {Case{"#2F8CFF", "FF0000", Color{1, 0, 0, 1}, true},
                          {"#2F8CFF", "not a colour", Color{0, 0, 0, 0}, true},
                          {"#00000000", "zz", Color{0, 0, 0, 0}, false}}) {
        AdminSettingsView& admin = MakeAdmin(c.authored);
        // The second case starts with a 1 stored by the first, yet its screen must begin
        // unchanged: a stored override isn't in force here.
        ASSERT_FALSE(admin.guyColorButton.changed);
        admin.InputFieldChanged(Row(admin, "Colour"), c.typed);
        EXPECT_TRUE(Same(admin.guyColorButton.color, c.expected)) << c.typed;
        EXPECT_EQ(admin.guyColorButton.changed, c.changed) << c.typed;
        EXPECT_TRUE(Same(team->color, c.expected)) << "the side wears its colour: " << c.typed;
        EXPECT_EQ(Preferences::GetInt("TestColourChanged"), c.changed ? 1 : 0) << c.typed;
        admin.GetNode().Destroy();
        ::fortsack::testing::RunFrames(1);
    }
}

TEST_F(AdminSettings, TheArmyStepsFromTwentyAndWrapsAroundItsList) {
    AdminSettingsView& admin = MakeAdmin("#2F8CFF");
    EXPECT_EQ(admin.guyArmyButton.index, AdminSettingsView::DefaultArmyIndex);
    admin.NextGuyArmy();
    EXPECT_TRUE(admin.guyArmyButton.changed);
    EXPECT_EQ(admin.guyArmyButton.value, 40);
    EXPECT_EQ(Preferences::GetInt("TestArmyIndex"), 5);
    // The list has ten entries, so ten taps from index 5 come round to index 5 again.
    for (int tap = 0; tap < 10; ++tap)
        admin.NextGuyArmy();
    EXPECT_EQ(admin.guyArmyButton.index, 5);
    // Six steps back from 5 go 4, 3, 2, 1, 0 and then wrap to 9, the last entry, which is 200.
    for (int tap = 0; tap < 6; ++tap)
        admin.PreviousGuyArmy();
    EXPECT_EQ(admin.guyArmyButton.value, 200);
}

TEST_F(AdminSettings, AStoredIndexOutsideItsListStillNamesAnEntry) {
    // Stored overrides stay in force only in the creatives build.
    KvGameGlobals::creativesManagerOn = true;
    // A stored index wraps modulo the ten entries instead of being clamped: 99 becomes 9 (200), -3
    // becomes 7 (100) and 10 becomes 0 (1). Clamping would give 1 for -3 and 200 for 10.
    for (const auto& [stored, army] : {std::pair{99, 200}, std::pair{-3, 100}, std::pair{10, 1}}) {
        Preferences::SetInt("TestArmyChanged", 1);
        // Both preferences are written before the screen is built, because the screen takes up its
        // stored override while it is being set up.
        Preferences::SetInt("TestArmyIndex", stored);
        AdminSettingsView& admin = MakeAdmin("#2F8CFF");
        EXPECT_TRUE(admin.guyArmyButton.changed);
        EXPECT_EQ(admin.guyArmyButton.value, army) << "stored index " << stored;
        admin.GetNode().Destroy();
        ::fortsack::testing::RunFrames(1);
    }
}

// With the theme override off, the repaint keeps the theme of the level being played: at level index 25
// that is the third theme, whose own id 2 read as a level would give the first.
TEST_F(AdminSettings, WithTheThemeOverrideOffTheRepaintKeepsTheLevelsTheme) {
    Content::AddFile("Test/AdminGrass.json", R"({"type": "Material", "color": "#FFFFFF"})");
    std::string themes;
    // Four themes are needed so that index 3, reached at the end of the test, still names an
    // entry. Only the last digit of grassTop tells them apart.
    for (int i = 0; i < 4; ++i) {
        const std::string name = "Test/AdminTheme" + std::to_string(i);
        Content::AddFile(name + ".json",
                         R"({"type": "Theme", "grassTop": "#00000)" + std::to_string(i) +
                             R"(", "grassEdge": "#111111", "bush": "#222222", "floor": "#333333",
                                             "floorBackground": "#444444", "wall": "#555555"})");
        // Builds the inside of a JSON array: each name is quoted, and a comma precedes every name
        // but the first.
        themes += (i ? ", \"" : "\"") + name + "\"";
    }
    Content::AddFile("Test/AdminThemes.json",
                     R"({"ThemeManager": {"grass": "Test/AdminGrass", "themes": [)" + themes + "]}}");
    ThemeManager& manager = Content::LoadTemplate("Test/AdminThemes").Clone().Get<ThemeManager>();
    AdminSettingsView& admin = MakeAdmin("#2F8CFF");
    AdminSettingsView::view = &admin;
    KvPlayerData::levelIndex(25);
    manager.SetTheme(KvPlayerData::levelIndex());
    ASSERT_EQ(manager.themeID, 2);
    admin.UpdateButtons();
    EXPECT_EQ(manager.themeID, 2);
    EXPECT_EQ(ThemeManager::theme, ThemeType::Viking);
    admin.NextTheme();
    EXPECT_TRUE(admin.themeButton.changed);
    EXPECT_EQ(manager.themeID, 3) << "in force, the override's index is the theme";
}

TEST_F(AdminSettings, EveryUnitOfASideWearsTheMaterialThatTheScreenPaints) {
    const AdminSettingsView& admin =
        Content::LoadTemplate("UI/Run/Admin/AdminScreen").Get<AdminSettingsView>();
    // Both materials must be present, or a piece without a material would compare equal to a
    // missing one below.
    ASSERT_TRUE(admin.guyMaterial && admin.badGuyMaterial);
    struct Case {
        const char* unit;
        const char* piece;
        // A reference to the template's own pointer, so the cases must not outlive the admin
        // template loaded above.
        const std::shared_ptr<Material>& material;
    };
    for (const Case& c : {Case{"Units/GoodGuy", "Cute/Body", admin.guyMaterial},
                          {"Units/GoodGuy", "Boxy/Body", admin.guyMaterial},
                          {"Units/GoodArcher", "Cute/Body", admin.guyMaterial},
                          {"Units/LargeKnight", "Cute/Plume", admin.guyMaterial},
                          {"Units/Basic/BadGuy", "Cute/Body", admin.badGuyMaterial},
                          {"Units/Viking/BadBoss", "Cute/Body", admin.badGuyMaterial}}) {
        const Node* piece = Content::LoadTemplate(c.unit).FindChild(c.piece);
        ASSERT_NE(piece, nullptr) << c.unit << " " << c.piece;
        // The pointers are compared, not the colours. A separate material of equal colour would
        // look right until the screen painted its own one, and the unit would not follow.
        EXPECT_EQ(piece->Get<MeshRenderer>().material, c.material) << c.unit << " " << c.piece;
    }
}

TEST_F(AdminSettings, OnlyATestersBuildHasTheWayIntoTheAdminScreen) {
    for (const bool debug : {false, true}) {
        // The build kind is set before the screen is cloned, and each pass builds a new screen, so
        // neither result is left over from the other.
        device->SetDebugBuild(debug);
        Node& settings = Content::LoadTemplate("UI/Run/SettingsScreen").Clone();
        ::fortsack::testing::RunFrames(1);
        settings.Get<SettingsView>().Show();
        const Node* admin =
            settings.FindChild("SettingsContainer/SettingsStack/SettingsPanel/Extras/AdminOpen");
        ASSERT_NE(admin, nullptr);
        EXPECT_EQ(admin->IsActive(), debug) << (debug ? "a tester's build" : "a player's build");
        settings.Destroy();
        ::fortsack::testing::RunFrames(1);
    }
}

} // namespace
} // namespace fortsack
