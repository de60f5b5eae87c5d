/*
 * Captures what GameLog writes and checks which calls pass the current level, how exceptions reach
 * the fault count and how values turn into text. The level is set through a static call and stays
 * in force for later calls, so the tests set it or call Initialize before they log.
 */
#include "framework/log/GameLog.h"

#include "engine/core/EnumNames.h"
#include "engine/core/Faults.h"
#include "framework/LogCapture.h"

#include <gmock/gmock.h>

#include <clocale>
#include <optional>
#include <stdexcept>

namespace fortsack {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

TEST(GameLog, EachLevelLetsThroughWhatIsAtLeastAsSerious) {
    const struct {
        // The lines expected from the same four calls at each level. Warning, for example, drops
        // both info calls, and Disabled drops even the error.
        GameLogLevel level;
        std::vector<std::string> lines;
    } cases[] = {
        {GameLogLevel::Info,
         {"info: plain", "info: [Tag] tagged", "warning: [Tag] careful", "error: [Tag] bad"}},
        {GameLogLevel::Warning, {"warning: [Tag] careful", "error: [Tag] bad"}},
        {GameLogLevel::Error, {"error: [Tag] bad"}},
        {GameLogLevel::Disabled, {}},
    };
    for (const auto& each : cases) {
        // A new capture for each pass keeps the lines of one level apart from those of the next.
        testing::LogCapture log;
        GameLog::SetLogLevel(each.level);
        GameLog::Log("plain");
        GameLog::Log("Tag", "tagged");
        GameLog::LogWarning("Tag", "careful");
        GameLog::LogError("Tag", "bad");
        EXPECT_THAT(log.lines, ElementsAreArray(each.lines)) << EnumName(each.level);
    }
}

TEST(GameLog, ExceptionsAreFaultsUnlessTheLogIsDisabled) {
    const int before = Faults::Count();
    GameLog::SetLogLevel(GameLogLevel::Disabled);
    GameLog::LogException(std::runtime_error("hidden"));
    EXPECT_EQ(Faults::Count(), before);
    // Error is the strictest level that still logs, and the exception must count as a fault there.
    GameLog::SetLogLevel(GameLogLevel::Error);
    GameLog::LogException(std::runtime_error("shown"));
    EXPECT_EQ(Faults::Count(), before + 1);
    EXPECT_THAT(Faults::Last(), ::testing::HasSubstr("shown"));
}

TEST(GameLog, MessagesBecomeTextWithoutTheLocale) {
    // Where a comma is the decimal separator, a stored number must still have a point.
    std::setlocale(LC_ALL, "de_DE.UTF-8");
    testing::LogCapture log;
    // The test above leaves the level at Error, while the lines expected below are of info level.
    GameLog::Initialize();
    // A null string and an empty optional must both print as Null; the null pointer must not be
    // read as text.
    const char* none = nullptr;
    GameLog::Log("Tag", none);
    GameLog::Log("Tag", std::optional<int>());
    GameLog::Log(0.25f);
    GameLog::Log("Tag", 1234567);
    // The locale belongs to the whole process, so it is put back for whatever runs next.
    std::setlocale(LC_ALL, "C");
    EXPECT_THAT(log.lines,
                ElementsAre("info: [Tag] Null", "info: [Tag] Null", "info: 0.25", "info: [Tag] 1234567"));
    // The tag text ends in a space, so a message can follow it directly.
    EXPECT_EQ(GameLog::GetTagText("Injection"), "[Injection] ");
    // The colour is dropped and the text comes back bare.
    EXPECT_EQ(GameLog::GetColoredText("#ff0000", "red"), "red");
}

} // namespace
} // namespace fortsack
