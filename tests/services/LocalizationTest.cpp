/*
 * Tests the path from a key to the text on screen: the manager's lookups and fallbacks, the
 * mapping of language codes, the debugger's longest-text mode, and labels that translate
 * themselves. The table loads on first use and then refreshes the labels that already exist. A
 * label without a key leaves its text to other code.
 */
#include "services/localization/Localization.h"

#include "engine/content/Fields.h"
#include "engine/scene/Node.h"
#include "engine/ui/Text.h"
#include "engine/ui/WorldText.h"
#include "framework/LogCapture.h"
#include "services/DataDirectory.h"
#include "services/localization/LocalizationDebugger.h"
#include "services/localization/LocalizationManager.h"
#include "services/localization/LocalizedText.h"

#include <gmock/gmock.h>

namespace fortsack {
namespace {

using LocalizationTest = testing::DataDirectoryTest;

TEST_F(LocalizationTest, EveryDeviceLanguageShowsSimplifiedChinese) {
    for (const char* language : {"fr", "en", "zh", "ko"}) {
        device->SetLanguage(language);
        // Goes through the device's own language code, as a start of the game on such a device
        // would.
        LocalizationManager::SetLanguage(LocalizationManager::GetCurrentDeviceLanguageCode());
        EXPECT_EQ(LocalizationManager::GetLocalizedValue("notification-daily-title", "Fortsack!"),
                  "沙堡大作战！")
            << language;
    }
    // The last language in the loop is still the current one, so the code does change with the
    // device although the text stays Chinese.
    EXPECT_EQ(Localization::LanguageCode(), "KO");
}

TEST_F(LocalizationTest, AMissingKeyFallsBackToTheDefaultThenTheKey) {
    testing::LogCapture log;
    // The default wins over the key, the key is shown when no default is given, and the last
    // argument turns the result into capitals.
    EXPECT_EQ(LocalizationManager::GetLocalizedValue("no-such-key", "Play"), "Play");
    EXPECT_EQ(LocalizationManager::GetLocalizedValue("no-such-key"), "no-such-key");
    EXPECT_EQ(LocalizationManager::GetLocalizedValue("no-such-key", "You", true), "YOU");
    EXPECT_THAT(log.lines, ::testing::Contains(::testing::HasSubstr("doesn't exist")));
}

TEST_F(LocalizationTest, TheDebuggersLongestModeShowsEachKeysLongestText) {
    // Letters don't weigh the same: four of them come to 7, so at least one counts for less than
    // 2.
    EXPECT_EQ(LocalizationDebugger::RoughLength("Will"), 7);
    EXPECT_EQ(LocalizationDebugger::RoughLength("你好"), 4) << "a character weighs 2, whatever its bytes";
    LocalizationDebugger& debugger = Node::Create("Debugger").Add<LocalizationDebugger>();
    EXPECT_EQ(Localization::GetTranslation("default-username"), "你");
    // 你 weighs just 2, so the English text wins. The flag takes effect on the next lookup, with no
    // reload between.
    debugger.longestStringModeEnabled = true;
    EXPECT_EQ(Localization::GetTranslation("default-username"), "You");
    debugger.longestStringModeEnabled = false;
    EXPECT_EQ(Localization::GetTranslation("default-username"), "你");
}

TEST_F(LocalizationTest, TheTablesFirstUseTranslatesTheLabelsThatAreUp) {
    // Drops the table, so the label below is created while nothing is loaded and stays empty until
    // the first question.
    Localization::Dispose();
    Node& label = Node::Create("Title");
    Text& text = label.Add<Text>();
    LocalizedText& localized = label.Add<LocalizedText>();
    *Fields::Of(localized).Find<std::string>("key") = "default-username";
    EXPECT_EQ(text.GetText(), "");
    EXPECT_TRUE(Localization::KeyExist("default-username")) << "the first question loads the table";
    EXPECT_EQ(text.GetText(), "你");
}

// The two Chinese scripts map to region codes, while "fr" is merely put in capitals.
TEST_F(LocalizationTest, GameCodesMapToTheLibrarysCodes) {
    for (const auto& [code, library] : {std::pair{"zh-Hans", "ZH-CN"}, {"zh-Hant", "ZH-TW"}, {"fr", "FR"}})
        EXPECT_EQ(LocalizationManager::LanguageCode(code), library);
}

TEST_F(LocalizationTest, ALabelFollowsItsKeyAndAnotherDisablesWithoutOne) {
    Node& label = Node::Create("Title");
    Text& text = label.Add<Text>();
    LocalizedText& localized = label.Add<LocalizedText>();
    *Fields::Of(localized).Find<std::string>("key") = "default-username";
    *Fields::Of(localized).Find<std::string>("prefix") = "> ";
    // Key and prefix were set after the component was added, so the label has to be told to read
    // them.
    localized.Refresh();
    EXPECT_EQ(text.GetText(), "> 你");

    Node& sign = Node::Create("Sign");
    WorldText& world = sign.Add<WorldText>();
    LocalizedText& signKey = sign.Add<LocalizedText>();
    *Fields::Of(signKey).Find<std::string>("key") = "default-username";
    signKey.Refresh();
    EXPECT_EQ(world.GetText(), "你") << "a label in the world follows its key too";

    // A button whose label code writes is given no key, and keeps what code wrote through changes of
    // language.
    Node& counter = Node::Create("Counter");
    Text& count = counter.Add<Text>();
    LocalizedText& unkeyed = counter.Add<LocalizedText>();
    unkeyed.Refresh();
    count.SetText("+5");
    // Goes over the labels as a change of language does, and must pass over the one without a key.
    Localization::TranslateAll();
    EXPECT_EQ(count.GetText(), "+5");

    testing::LogCapture log;
    // This node has neither kind of text, so the component switches itself off when added. The
    // capture began earlier, so the single line covers both the adding and the Refresh.
    LocalizedText& bare = Node::Create("Bare").Add<LocalizedText>();
    EXPECT_FALSE(bare.IsEnabled());
    bare.Refresh();
    EXPECT_EQ(log.lines.size(), 1u) << "logged once";
}

} // namespace
} // namespace fortsack
