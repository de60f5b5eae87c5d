/*
 * Checks that a section's route keeps its points as written and that the content check reports
 * points beside the track. Both cases add small section files to content first.
 */
#include "gameplay/level/sections/SectionRoute.h"

#include "engine/content/Content.h"
#include "engine/content/Reader.h"
#include "engine/scene/Node.h"

#include <gmock/gmock.h>

namespace fortsack {
namespace {

using ::testing::HasSubstr;

TEST(SectionRoute, KeepsItsPointsInTheSectionsCoordinates) {
    Content::AddFile(
        "Level/Test/Routed.json",
        R"({"Section": {"height": 10}, "SectionRoute": {"points": [[0, -5], [-1.5, 2], [3.5, 5]]}})");
    const SectionRoute* route = Content::LoadTemplate("Level/Test/Routed").Find<SectionRoute>();
    ASSERT_NE(route, nullptr);
    // The coordinates are exact in binary floating point, so comparing them for equality is sound.
    EXPECT_THAT(route->Points(), ::testing::ElementsAre(Vec2(0, -5), Vec2(-1.5f, 2), Vec2(3.5f, 5)));
}

TEST(SectionRoute, APointOffTheTrackFailsTheContentCheckNamingFileAndPoint) {
    Content::AddFile("Level/Test/Astray.json", R"({"SectionRoute": {"points": [[0, 0], [3.6, 4]]}})");
    // Points at exactly -3.5 and 3.5 are still on the track, while 3.6 is off it. CheckAll must
    // return a single report, so one about this file would fail the test.
    Content::AddFile("Level/Test/Edge.json", R"({"SectionRoute": {"points": [[-3.5, 0], [3.5, 4]]}})");
    EXPECT_THAT(Content::CheckAll(),
                ::testing::ElementsAre(::testing::AllOf(HasSubstr("Level/Test/Astray.json"),
                                                        HasSubstr("points[1]: off the track"))));
}

} // namespace
} // namespace fortsack
