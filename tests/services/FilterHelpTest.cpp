/*
 * Masks listed words in typed names, first through the static function with a list of its own,
 * then through the component on a text field. The component rewrites the field after its text
 * changes, once Start has subscribed.
 */
#include "services/text/FilterHelp.h"

#include "engine/Engine.h"
#include "engine/scene/Node.h"
#include "engine/ui/TextField.h"
#include "services/DataDirectory.h"

#include <gtest/gtest.h>

namespace fortsack {
namespace {

TEST(FilterHelp, MasksEachListedWordCharacterForCharacter) {
    // The single character 操 is also masked inside 体操队, and case counts: "sb" is masked but "SB"
    // stays. 客服 takes six bytes in UTF-8 yet gives two stars.
    const std::vector<std::string> words{"客服", "滚蛋", "操", "sb"};
    struct Case {
        const char* typed;
        const char* shown;
    };
    for (const Case& c : {Case{"我是客服小王", "我是**小王"}, Case{"客服滚蛋", "****"},
                          Case{"体操队", "体*队"}, Case{"SB sb", "SB **"}, Case{"沙丘骑士", "沙丘骑士"}})
        EXPECT_EQ(FilterHelp::Mask(c.typed, words), c.shown) << c.typed;
}

using FilterHelpField = testing::DataDirectoryTest;

TEST_F(FilterHelpField, TheFieldShowsTheMaskedName) {
    Node& node = Node::Create("Name");
    TextField& field = node.Add<TextField>();
    node.Add<FilterHelp>();
    Engine::RunFrame(1 / 60.f); // Start subscribes.
    field.SetText("官方沙丘");
    EXPECT_EQ(field.GetText(), "**沙丘");
}

} // namespace
} // namespace fortsack
