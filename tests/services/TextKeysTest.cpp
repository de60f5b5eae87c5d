#include "engine/content/Content.h"
#include "engine/content/Fields.h"
#include "engine/scene/Node.h"
#include "engine/ui/Text.h"
#include "engine/ui/WorldText.h"
#include "flow/AdminSettingsView.h"
#include "flow/debug/DebugPanel.h"
#include "services/DataDirectory.h"
#include "services/localization/Localization.h"
#include "services/localization/LocalizedText.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace fortsack {
namespace {

using TextKeys = testing::DataDirectoryTest;

// Data assets name their class under "type", perhaps through the files they extend; templates don't.
bool IsAsset(const std::string& path) {
    const std::optional<std::string> text = Content::ReadFile(path + ".json");
    if (!text)
        return false;
    const nlohmann::json root = nlohmann::json::parse(*text, nullptr, false, true);
    if (!root.is_object())
        return false;
    if (root.contains("type"))
        return true;
    return root.contains("extends") && root["extends"].is_string() && IsAsset(root["extends"]);
}

// Every label that content gives a text key has a translation to show.
TEST_F(TextKeys, EveryLabelsKeyHasATranslation) {
    ASSERT_TRUE(Localization::IsValid());
    std::string missing;
    for (const std::string& file : Content::ListFiles()) {
        if (!file.ends_with(".json"))
            continue;
        const std::string path = file.substr(0, file.size() - 5);
        const Node* root = IsAsset(path) ? nullptr : Content::FindTemplate(path);
        if (!root)
            continue;
        for (LocalizedText* label : root->AllInChildren<LocalizedText>(Search::All)) {
            const std::string& key = *Fields::Of(*label).Find<std::string>("key");
            // An empty key marks a label that code writes.
            if (key.empty())
                continue;
            if (!Localization::KeyExist(key) || Localization::GetTranslation(key).empty())
                missing += "\n  " + file + ": " + label->GetNode().name + ": \"" + key + "\"";
        }
    }
    EXPECT_TRUE(missing.empty()) << "Text keys without a translation:" << missing;
}

// Whether a text holds a word: a Chinese character, or two Latin letters in a row. Numbers, signs and "x2"
// are no words.
bool HasWord(const std::string& text) {
    int letters = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        // A Chinese character's UTF-8 starts with a byte from E4 to E9.
        if (byte >= 0xE4 && byte <= 0xE9)
            return true;
        letters = std::isalpha(byte) ? letters + 1 : 0;
        if (letters == 2)
            return true;
    }
    return false;
}

bool OnTheAdminScreen(const Node& node) {
    for (const Node* each = &node; each; each = each->Parent())
        if (const_cast<Node*>(each)->Find<AdminSettingsView>() || const_cast<Node*>(each)->Find<DebugPanel>())
            return true;
    return false;
}

// Every word that content shows comes from the texts by its key, so that a change of language reaches it.
// The stand-ins' cards under Sdk/ speak for the publisher and the ad network, and the admin screen's captions
// and the debug panel's entry names are the tester's own words.
TEST_F(TextKeys, EveryWordOnScreenComesFromTheTexts) {
    std::string authored;
    for (const std::string& file : Content::ListFiles()) {
        if (!file.ends_with(".json") || file.starts_with("Sdk/") || file.starts_with("UI/Run/Admin/"))
            continue;
        const std::string path = file.substr(0, file.size() - 5);
        const Node* root = IsAsset(path) ? nullptr : Content::FindTemplate(path);
        if (!root)
            continue;
        std::vector<std::pair<const Node*, std::string>> shown;
        for (const Text* text : root->AllInChildren<Text>(Search::All))
            shown.emplace_back(&text->GetNode(), text->GetText());
        for (const WorldText* text : root->AllInChildren<WorldText>(Search::All))
            shown.emplace_back(&text->GetNode(), text->GetText());
        for (const auto& [node, text] : shown) {
            LocalizedText* label = const_cast<Node*>(node)->Find<LocalizedText>();
            const bool keyed = label && !Fields::Of(*label).Find<std::string>("key")->empty();
            if (HasWord(text) && !keyed && !OnTheAdminScreen(*node))
                authored += "\n  " + file + ": " + node->name + ": \"" + text + "\"";
        }
    }
    EXPECT_TRUE(authored.empty()) << "Words written in content instead of a text key:" << authored;
}

// The keys that screens and the reminder look up in code: a missing row would show the English default in
// a game that speaks Chinese.
TEST_F(TextKeys, EveryKeyTheCodeAsksForHasATranslation) {
    ASSERT_TRUE(Localization::IsValid());
    for (const char* key :
         {"attack-x", "bonus-level", "boss-level", "default-username", "defense-x", "level-failed", "level-x",
          "level-x-completed", "notification-daily-title", "notification-default-description",
          "notification-raid-description", "tool-unlock-level", "world-x"})
        EXPECT_FALSE(Localization::GetTranslation(key).empty()) << key;
}

} // namespace
} // namespace fortsack
