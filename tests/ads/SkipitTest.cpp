/*
 * Covers three parts of the skipit feature: telling its currency by uid, the badge that shows one
 * was spent, and the manager's refusal to spend while the feature is off.
 */
#include "ads/AdsManager.h"
#include "ads/SkipitDisplay.h"
#include "app/CurrencyData.h"
#include "engine/content/Content.h"
#include "engine/scene/Node.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"

#include <gmock/gmock.h>

namespace fortsack {
namespace {

TEST(SkipitTest, OnlyTheSkipitUidIsTheSkipitCurrency) {
    // The comparison is exact, so a capital letter or an empty uid makes it another currency.
    for (const auto& [uid, skipit] :
         {std::pair{"skipit", true}, {"coin", false}, {"Skipit", false}, {"", false}}) {
        CurrencyData currency;
        currency.Uid = uid;
        EXPECT_EQ(AdsManager::IsSkipitCurrency(currency), skipit) << uid;
    }
}

TEST(SkipitTest, TheBadgeHidesWhenEnabledAndShowsWhatWasSpent) {
    Content::AddFile("Test/Badge.json",
                     R"({"CanvasGroup": {}, "SkipitDisplay": {"skipitAmountText": "Amount"},
        "children": [{"name": "Amount", "Text": {}}]})");
    Node& badge = Content::LoadTemplate("Test/Badge").Clone();
    // No frame has run since the clone was made, so the badge has to be hidden by the time Clone
    // returns.
    EXPECT_EQ(badge.Get<CanvasGroup>().alpha, 0);
    badge.Get<SkipitDisplay>().OnSkipitUsed();
    EXPECT_EQ(badge.FindChild("Amount")->Get<Text>().GetText(), "-1");
}

TEST(SkipitTest, NoSkipitIsSpentWhileTheyAreOff) {
    AdsManager ads;
    Node& node = Node::Create("badge");
    SkipitDisplay& badge = node.Add<SkipitDisplay>();
    bool rewarded = false;
    // The refusal is reported by the return value alone and the callback stays silent, so a caller
    // must look at the result to go on.
    EXPECT_FALSE(ads.TryUseSkipit([&](bool) { rewarded = true; }, "revive", &badge));
    EXPECT_FALSE(rewarded);
    EXPECT_EQ(ads.NbSkipitsAvailable(), 0);
}

} // namespace
} // namespace fortsack
