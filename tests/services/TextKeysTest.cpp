#include "engine/content/Content.h"
#include "engine/content/Fields.h"
#include "engine/scene/Node.h"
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
            if (!Localization::KeyExist(key) || Localization::GetTranslation(key).empty())
                missing += "\n  " + file + ": " + label->GetNode().name + ": \"" + key + "\"";
        }
    }
    EXPECT_TRUE(missing.empty()) << "Text keys without a translation:" << missing;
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
