/*
 * Checks how JSON text turns into C++ values and back. ParseJson makes the document, a Reader
 * walks it while keeping track of the path for error messages, and a Codec fills a type through
 * its Describe method. Strict serves the tests of documents, where an unknown or missing field is
 * an error. Record serves the tests of saved data, which WriteRecord and ReadRecord handle more
 * leniently, so that text with other fields than today's can still be read.
 */
#include "engine/content/Records.h"
#include "engine/content/Registered.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <map>

namespace fortsack {

// The macro below lists the values by name, which is how a text such as "Angry" finds its value. A
// new mood has to be added there as well to be read or written. It stands in the enum's own
// namespace, where the description is looked up.
enum class Mood { Calm, Angry };
BOOST_DESCRIBE_ENUM(Mood, Calm, Angry)

namespace {

using ::testing::HasSubstr;
using ::testing::StartsWith;

// The simple fields start with values other than zero or empty, so a test can tell a field that
// kept its default from one that was cleared.
struct Record {
    int level = 1;
    float ratio = 0.5f;
    std::string name = "you";
    bool sound = true;
    Mood mood = Mood::Calm;
    Vec3 spot{1, 2, 3};
    Color tint = Color::Hex(0x2F8CFF);
    std::vector<int> keys;
    std::map<std::string, float> best;
    std::optional<int> hero;
    Ref<Node> owner;

    void Describe(Fields& fields) {
        fields("level", level);
        fields("ratio", ratio);
        fields("name", name);
        fields("sound", sound);
        fields("mood", mood);
        fields("spot", spot);
        fields("tint", tint);
        fields("keys", keys);
        fields("best", best);
        fields("hero", hero);
        fields("owner", owner);
    }
};

// One field that must be there and one that may be left out.
struct Strict {
    std::string label;
    int count = 0;
    void Describe(Fields& fields) {
        fields.Required("label", label);
        fields("count", count);
    }
};

// Parsing and reading both happen inside the try, so errors of either kind come back as text.
// Success has a text of its own, which makes it comparable in the same way. Other exceptions than
// ContentError pass through and fail the test.
std::string ErrorOf(std::string_view text) {
    try {
        Strict strict;
        const Json document = ParseJson(text, "Data/Broken.json");
        Codec<Strict>::Read(Reader(document, "Data/Broken.json"), strict);
    } catch (const ContentError& error) {
        return error.what();
    }
    return "no error";
}

TEST(Reader, ABrokenDocumentNamesItsFileAndField) {
    // Some cases fail while parsing and so name no field: 1e999 is too large for any number there,
    // while 9999999999 parses and then doesn't fit an int, which the field reports. The messages
    // are compared by their start, because the parser adds details after it.
    const struct {
        std::string_view text;
        std::string_view message;
    } cases[] = {
        {R"({"label": "a", "count": "three"})", "Data/Broken.json: count: expected a whole number"},
        {R"({"label": "a", "count": 2.5})", "Data/Broken.json: count: expected a whole number"},
        {R"({"label": "a", "count": 9999999999})", "Data/Broken.json: count: expected a whole number from"},
        {R"({"label": "a", "count": 1e999})", "Data/Broken.json: number overflow"},
        {R"({"label": 3})", "Data/Broken.json: label: expected text"},
        {R"({"label": "a", "colour": 3})", "Data/Broken.json: colour: unknown field"},
        {R"({"count": 3})", "Data/Broken.json: needs the field \"label\""},
        {R"([1, 2])", "Data/Broken.json: expected an object"},
        {R"({"label": "a",})", "Data/Broken.json: parse error at line 1"},
        {R"({"label": "a" "count": 1})", "Data/Broken.json: parse error"},
        {"", "Data/Broken.json: parse error"},
        {"\xff\xfe", "Data/Broken.json: parse error"},
        {R"({"label": "a"} trailing)", "Data/Broken.json: parse error"},
    };
    for (const auto& [text, message] : cases)
        EXPECT_THAT(ErrorOf(text), StartsWith(message)) << text;
}

TEST(Reader, ARunawayNestingIsAnErrorNotACrash) {
    // A parser or reader that calls itself for each level could use up the stack on 100000 open
    // brackets. The limit has to stop it first, and with an ordinary error.
    const std::string text =
        "{\"label\": \"a\", \"count\": " + std::string(100000, '[') + std::string(100000, ']') + "}";
    EXPECT_EQ(ErrorOf(text), "Data/Broken.json: nested more than 256 deep");
}

TEST(Reader, CommentsAreAllowed) {
    EXPECT_EQ(ErrorOf("// a note\n{\"label\": \"a\", // why\n\"count\": /* two */ 2}"), "no error");
}

TEST(Reader, NestedValuesCarryTheirPath) {
    struct Wave {
        std::vector<Vec2> points;
        void Describe(Fields& fields) { fields("points", points); }
    };
    struct Level {
        std::vector<Wave> waves;
        void Describe(Fields& fields) { fields("waves", waves); }
    };
    // Indices count from zero: the second point of the second wave has one number, so the error is
    // at waves[1].points[1].
    const Json document =
        ParseJson(R"({"waves": [{"points": [[1, 2]]}, {"points": [[1, 2], [3]]}]})", "L.json");
    Level level;
    try {
        Codec<Level>::Read(Reader(document, "L.json"), level);
        // Reached only if the read above didn't throw.
        FAIL() << "read a vector with one number";
    } catch (const ContentError& error) {
        EXPECT_STREQ(error.what(), "L.json: waves[1].points[1]: expected 2 numbers");
    }
}

TEST(Reader, VectorsTakeOneNumberForAllAxesAndVec3MayLeaveOutZ) {
    const Json document = ParseJson(R"({"a": 2, "b": [1, 2], "c": [1, 2, 3, 4]})", "V.json");
    const Reader reader(document, "V.json");
    // A single number fills all axes and two numbers leave z at 0, but four are too many for a
    // Vec3 and are not cut short.
    EXPECT_EQ(ReadValue<Vec3>(reader.Member("a")), Vec3(2));
    EXPECT_EQ(ReadValue<Vec3>(reader.Member("b")), Vec3(1, 2, 0));
    EXPECT_EQ(ReadValue<Vec4>(reader.Member("c")), Vec4(1, 2, 3, 4));
    EXPECT_THROW(ReadValue<Vec3>(reader.Member("c")), ContentError);
    EXPECT_THROW(ReadValue<Vec2>(reader.Member("missing")), ContentError);
}

TEST(Records, WriteAndReadBack) {
    // Each saved field gets a value other than its default, so one that was skipped in writing or
    // reading shows up below.
    Record record;
    record.level = 12;
    record.ratio = 0.1f;
    record.name = "兵";
    record.sound = false;
    record.mood = Mood::Angry;
    record.spot = {-1, 0.25f, 8};
    record.tint = Color::Hex(0x102030).WithAlpha(0.5f);
    record.keys = {3, 1, 2};
    record.best = {{"b", 2.5f}, {"a", 1}};
    record.hero = 4;

    const std::string text = WriteRecord(record);
    EXPECT_THAT(text, HasSubstr("\"ratio\":0.1,")); // the float's own shortest digits
    EXPECT_THAT(text, HasSubstr("\"tint\":\"#10203080\""));
    EXPECT_THAT(text, HasSubstr("\"mood\":\"Angry\""));
    EXPECT_THAT(text, ::testing::Not(HasSubstr("owner"))) << "a reference can't be saved";

    Record back;
    ReadRecord(text, "player", back);
    EXPECT_EQ(back.level, 12);
    EXPECT_EQ(back.ratio, 0.1f);
    EXPECT_EQ(back.name, "兵");
    EXPECT_FALSE(back.sound);
    EXPECT_EQ(back.mood, Mood::Angry);
    EXPECT_EQ(back.spot, record.spot);
    // Colours are saved with 8 bits for each part, so an alpha of 0.5 is written as 80 in hex and
    // comes back as 128/255, about 0.502. The packed forms are equal where the floats are not.
    EXPECT_EQ(back.tint.Packed(), record.tint.Packed());
    EXPECT_EQ(back.keys, record.keys);
    EXPECT_EQ(back.best, record.best);
    EXPECT_EQ(back.hero, 4);
}

TEST(Records, IgnoreUnknownFieldsAndKeepWhatTheTextLacks) {
    Record record;
    // An unknown field is passed over here, though the same would be an error for a content file.
    // Fields that the text lacks keep what the record held before, and null leaves the optional
    // empty.
    ReadRecord(R"({"level": 7, "fromANewerVersion": {"x": 1}, "hero": null})", "player", record);
    EXPECT_EQ(record.level, 7);
    EXPECT_EQ(record.name, "you");
    EXPECT_FALSE(record.hero);
}

TEST(Records, ABadRecordNamesItsSource) {
    Record record;
    // A record has no file, so the name given by the caller takes its place at the front of the
    // message.
    EXPECT_THAT([&] { ReadRecord(R"({"mood": "Sleepy"})", "player", record); },
                ::testing::ThrowsMessage<ContentError>("player: mood: \"Sleepy\" is no Mood"));
    EXPECT_THROW(ReadRecord("{\"level\": ", "player", record), ContentError);
}

TEST(Records, TextThatIsNotUtf8IsSavedNotLost) {
    Record record;
    // This byte begins a UTF-8 character of three bytes, as when a name is cut off in the middle
    // of one.
    record.name = "cut\xe5";
    const std::string text = WriteRecord(record);
    Record back;
    ReadRecord(text, "player", back);
    // What stands in for the broken byte is left open; what counts is that the rest of the name
    // and the record survive.
    EXPECT_THAT(back.name, StartsWith("cut"));
    EXPECT_EQ(back.level, record.level);
}

TEST(Writer, RefusesNumbersThatArentFinite) {
    Record record;
    // JSON has no way to write infinity. The error is raised while saving, when the bad value can
    // still be traced, and not when the text is read again.
    record.ratio = std::numeric_limits<float>::infinity();
    EXPECT_THROW(WriteRecord(record), std::invalid_argument);
}

} // namespace

} // namespace fortsack
