#include "engine/content/Content.h"

#include <gmock/gmock.h>

namespace fortsack {
namespace {

// The content check: every file under content/ and generated/ loads, or the test lists what is wrong.
TEST(ContentCheck, EveryFileLoads) {
    Content::AddRootsBesideProgram();
    ASSERT_THAT(Content::ListFiles(), ::testing::Contains("Settings/Layers.json"))
        << "the real content is found";
    std::string report;
    for (const std::string& problem : Content::CheckAll())
        report += "\n  " + problem;
    EXPECT_TRUE(report.empty()) << "Broken content:" << report;
}

} // namespace
} // namespace fortsack
