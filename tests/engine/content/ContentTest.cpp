/*
 * Feeds small JSON and text files to Content, from memory or from folders on disk, and checks
 * which assets come out and what is said about broken ones. Three asset classes defined here are
 * registered so that files can name them, and ContentHolder stands for anything that has assets
 * among its fields. Load throws a ContentError where Find gives null, and many tests compare the
 * two. The Roots fixture adds real folders, where the order in which they are added decides which
 * file wins.
 */
#include "engine/Engine.h"
#include "engine/content/Registered.h"
#include "engine/core/Faults.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>
#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace fortsack {

/// A data asset that refuses a negative count once loaded.
class ContentTuning : public Asset {
public:
    // Ties each name in a file to the member it fills. The last field is an asset itself, so one
    // tuning can lead to another, or back to itself as the loop test tries.
    void Describe(Fields& fields) override {
        fields("count", count);
        fields("title", title);
        fields("next", next);
    }
    // Runs once the fields are filled, so it can judge the finished values. What it throws comes
    // out with the file's name in front, as in "Data/Bad.json: count must not be negative".
    void Loaded() override {
        if (count < 0)
            throw std::invalid_argument("count must not be negative");
    }

    int count = 0;
    std::string title;
    std::shared_ptr<ContentTuning> next;
};

/// A sharper kind of tuning, for fields that take any tuning.
class ContentBoost : public ContentTuning {
public:
    // The base's fields are described first, so a boost takes count, title and next besides its
    // own factor. Without that call these would be unknown fields in a boost's file.
    void Describe(Fields& fields) override {
        ContentTuning::Describe(fields);
        fields("factor", factor);
    }

    float factor = 1;
};

/// An asset of its own file kind, which keeps the bytes.
class ContentTune : public Asset {
public:
    // Files with this ending belong to this class and are handed to LoadFile as bytes, without
    // being parsed as JSON.
    static constexpr std::string_view Extension = ".tune";

    // The bytes come by value, so they can be moved into place instead of copied. An empty file is
    // refused before anything is kept.
    void LoadFile(std::string bytes) override {
        if (bytes.empty())
            throw std::invalid_argument("a tune needs notes");
        notes = std::move(bytes);
    }

    std::string notes;
};

/// Holds assets in its fields.
struct ContentHolder {
    // No asset itself: the tests read it straight through its Codec, to see how a field takes a
    // path, fields in place, or a list of either.
    std::shared_ptr<ContentTuning> tuning;
    std::vector<std::shared_ptr<ContentTuning>> more;
    void Describe(Fields& fields) {
        fields("tuning", tuning);
        fields("more", more);
    }
};

// Each explicit instantiation puts a class on the registry, which lets "type" in a file name it.
// The content check's search of the test sources looks for this very spelling, to leave these
// classes out of its list of unplaced ones.
template class Registered<ContentTuning>;
template class Registered<ContentBoost>;
template class Registered<ContentTune>;

namespace {

using ::testing::ElementsAre;
using ::testing::StartsWith;

// The path given here is just a name for error messages; the text is parsed directly and no such
// file is looked up.
ContentHolder ReadHolder(std::string_view text) {
    const Json document = ParseJson(text, "Data/Holder.json");
    ContentHolder holder;
    Codec<ContentHolder>::Read(Reader(document, "Data/Holder.json"), holder);
    return holder;
}

TEST(Assets, LoadOnceByPathAndShare) {
    Content::AddFile("Data/Army.json", R"({"type": "ContentTuning", "count": 3, "title": "army"})");
    const auto army = Content::Load<ContentTuning>("Data/Army");
    EXPECT_EQ(army->count, 3);
    EXPECT_EQ(army->title, "army");
    EXPECT_EQ(army->Path(), "Data/Army");
    // Comparing the pointers shows that both calls share one object rather than load two equal
    // ones.
    EXPECT_EQ(Content::Find<ContentTuning>("Data/Army"), army);
    EXPECT_EQ(Content::Find<ContentBoost>("Data/Army"), nullptr) << "not of that class";
    EXPECT_EQ(Content::Find<ContentTuning>("Data/Navy"), nullptr);
    // A missing asset is null for Find but an exception for Load, so a caller picks Load where it
    // can't go on without the asset.
    EXPECT_THAT([] { Content::Load<ContentTuning>("Data/Navy"); },
                ::testing::ThrowsMessage<ContentError>("there is no ContentTuning \"Data/Navy\""));
}

TEST(Assets, ExtendWithParameters) {
    // A parameter that stands alone, like "$size", keeps its type and can fill a number; "${size}"
    // is put into the text around it. With size 9 in place of 2, count becomes 9 and the title
    // "size 9", while factor is simply replaced.
    Content::AddFile("Data/Base.json", R"({"type": "ContentBoost", "params": {"size": 2},
                                           "count": "$size", "title": "size ${size}", "factor": 1.5})");
    Content::AddFile("Data/Big.json", R"({"extends": "Data/Base", "with": {"size": 9}, "factor": 4})");
    const auto big = Content::Load<ContentBoost>("Data/Big");
    EXPECT_EQ(big->count, 9);
    EXPECT_EQ(big->title, "size 9");
    EXPECT_EQ(big->factor, 4);
    // The heir's parameters must not leak into the base, which still has its own default of 2.
    EXPECT_EQ(Content::Load<ContentBoost>("Data/Base")->count, 2);
}

TEST(Assets, AFieldTakesAPathOrTheFieldsInPlace) {
    Content::AddFile("Data/Army.json", R"({"type": "ContentTuning", "count": 3})");
    Content::AddFile("Data/Boost.json", R"({"type": "ContentBoost", "params": {"f": 2}, "factor": "$f"})");
    // Fields in place without a "type" make the class that the field declares, here ContentTuning.
    // A "type" or an "extends" may choose a class derived from it, null leaves an empty entry, and
    // a plain text is the path of a shared asset.
    const ContentHolder holder = ReadHolder(R"({
        "tuning": {"count": 4, "next": "Data/Army"},
        "more": [{"type": "ContentBoost", "factor": 3}, {"extends": "Data/Boost", "with": {"f": 5}}, null, "Data/Army"]
    })");
    ASSERT_TRUE(holder.tuning);
    EXPECT_EQ(holder.tuning->count, 4);
    // An asset written in place has no file of its own, so its path is empty.
    EXPECT_EQ(holder.tuning->Path(), "");
    EXPECT_EQ(holder.tuning->next, Content::Find<ContentTuning>("Data/Army"));
    ASSERT_EQ(holder.more.size(), 4u);
    // The list holds pointers to the base class, so the cast proves that a real boost was made and
    // not a tuning cut down to the base's fields.
    EXPECT_EQ(std::dynamic_pointer_cast<ContentBoost>(holder.more[0])->factor, 3);
    EXPECT_EQ(std::dynamic_pointer_cast<ContentBoost>(holder.more[1])->factor, 5);
    EXPECT_EQ(holder.more[2], nullptr);
    EXPECT_EQ(holder.more[3], holder.tuning->next);
}

TEST(Assets, ABrokenFieldNamesFileAndField) {
    Content::AddFile("Data/Tune.tune", "abc");
    Content::AddFile("Data/Broken.json", R"({"type": "ContentTuning", "count": -1})");
    // Only the start of each message is compared, since the cause may follow it, as with the
    // broken asset. A count of -2 is named at "tuning" and not at "tuning.count", because Loaded
    // refuses the whole object after its fields were read.
    const struct {
        std::string_view text;
        std::string_view message;
    } cases[] = {
        {R"({"tuning": "Data/Nothing"})", "Data/Holder.json: tuning: there is no asset \"Data/Nothing\""},
        {R"({"tuning": "Data/Tune"})", "Data/Holder.json: tuning: expected a ContentTuning"},
        {R"({"tuning": "Data/Broken"})", "Data/Holder.json: tuning: the asset \"Data/Broken\" is broken"},
        {R"({"tuning": 3})", "Data/Holder.json: tuning: expected the path of an asset, or its fields"},
        {R"({"tuning": {"type": "Gate"}})",
         "Data/Holder.json: tuning.type: there is no asset class \"Gate\""},
        {R"({"tuning": {"count": "x"}})", "Data/Holder.json: tuning.count: expected a whole number"},
        {R"({"tuning": {"count": -2}})", "Data/Holder.json: tuning: count must not be negative"},
        {R"({"more": [{"extends": "Data/Nothing"}]})",
         "Data/Holder.json: more[0].extends: there is no file \"Data/Nothing.json\""},
        {R"({"more": [{"params": {}}]})",
         "Data/Holder.json: more[0].params: parameters are declared at the top"},
    };
    for (const auto& [text, message] : cases)
        EXPECT_THAT([&] { ReadHolder(text); }, ::testing::Throws<ContentError>(::testing::Property(
                                                   &ContentError::what, StartsWith(std::string(message)))))
            << text;
}

TEST(Assets, ABrokenFileIsAFaultAndReadsAsMissing) {
    Content::AddFile("Data/Loop.json", R"({"type": "ContentTuning", "next": "Data/Loop"})");
    Content::AddFile("Data/Bad.json", R"({"type": "ContentTuning", "count": -1})");
    // Faults are compared with the count from before, so that any raised earlier don't matter.
    const int faults = Faults::Count();
    EXPECT_EQ(Content::Find<ContentTuning>("Data/Bad"), nullptr);
    EXPECT_EQ(Faults::Count(), faults + 1);
    EXPECT_EQ(Faults::Last(), "Data/Bad.json: count must not be negative");
    // The failure is remembered: a second Find gives null again without another fault. Load still
    // throws, so its caller learns of it each time.
    EXPECT_EQ(Content::Find<ContentTuning>("Data/Bad"), nullptr);
    EXPECT_EQ(Faults::Count(), faults + 1) << "reported once";
    EXPECT_THROW(Content::Load<ContentTuning>("Data/Bad"), ContentError);

    // The file asks for itself while it is still loading. That has to end as an error at the field
    // "next", not as endless recursion or a half-filled asset.
    EXPECT_EQ(Content::Find<ContentTuning>("Data/Loop"), nullptr)
        << "an asset that needs itself never finishes";
    EXPECT_THAT(Faults::Last(), StartsWith("Data/Loop.json: next: "));
}

TEST(Assets, ClassesWithAnExtensionLoadTheirOwnFiles) {
    Content::AddFile("Sounds/Jump.tune", "C E G");
    Content::AddFile("Sounds/Hush.tune", "");
    // The path leaves out the ending, whatever it is, so a tune is asked for in the same way as a
    // JSON asset.
    EXPECT_TRUE(Content::Exists("Sounds/Jump"));
    EXPECT_EQ(Content::Load<ContentTune>("Sounds/Jump")->notes, "C E G");
    EXPECT_EQ(Content::Find<ContentTune>("Sounds/Hush"), nullptr);
    EXPECT_EQ(Faults::Last(), "Sounds/Hush.tune: a tune needs notes");
}

TEST(Assets, ShutdownUnloadsEverything) {
    Content::AddFile("Data/Army.json", R"({"type": "ContentTuning", "count": 3})");
    Content::AddFile("Props/Flag.json", R"({"name": "Flag"})");
    // A weak pointer doesn't keep the asset alive, and the shared one from Load is gone at the end
    // of this statement. Once the content lets go of its own, the pointer expires.
    const std::weak_ptr<ContentTuning> army = Content::Load<ContentTuning>("Data/Army");
    ASSERT_NE(Content::FindTemplate("Props/Flag"), nullptr);
    Engine::Shutdown();
    EXPECT_TRUE(army.expired());
    // Shutdown drops what was loaded but not the files added in memory, so the same path loads
    // anew.
    EXPECT_EQ(Content::Load<ContentTuning>("Data/Army")->count, 3) << "and can load again";
    EXPECT_EQ(Content::LoadTemplate("Props/Flag").name, "Flag");
}

class Roots : public ::testing::Test {
protected:
    // Both roots hold a Data/Army.json with different counts, so a test can tell which was read.
    // The folder is emptied first, in case an earlier run left files behind. One root is added
    // with a slash at its end and one without, and both must work.
    Roots() {
        std::filesystem::remove_all(_folder);
        Write("content/Data/Army.json", R"({"type": "ContentTuning", "count": 1})");
        Write("content/Data/Deep/Fleet.json", R"({"type": "ContentTuning", "count": 2})");
        Write("content/Readme.txt", "notes");
        Write("generated/Data/Army.json", R"({"type": "ContentTuning", "count": 9})");
        Write("generated/Sounds/Jump.tune", "C");
        Content::AddRoot((_folder / "content").string());
        Content::AddRoot((_folder / "generated/").string());
    }
    ~Roots() override { std::filesystem::remove_all(_folder); }

    // Makes the folders on the way to the file. The stream is a temporary that closes at the end
    // of its statement, so the bytes are on disk when the method returns.
    void Write(const std::string& file, std::string_view bytes) {
        std::filesystem::create_directories((_folder / file).parent_path());
        std::ofstream(_folder / file) << bytes;
    }

    // The process number keeps test programs running at the same time out of each other's folders.
    // The member is set before the constructor's body runs, though it stands below it.
    std::filesystem::path _folder =
        std::filesystem::temp_directory_path() / ("content-roots-" + std::to_string(getpid()));
};

TEST_F(Roots, FilesComeFromTheFirstRootThatHasThem) {
    // The count of 1 comes from content, which was added before generated; the other file holds 9.
    EXPECT_EQ(Content::Load<ContentTuning>("Data/Army")->count, 1);
    EXPECT_EQ(Content::ReadFile("Sounds/Jump.tune"), "C");
    EXPECT_EQ(Content::ReadFile("Sounds/Nothing.tune"), std::nullopt);
    EXPECT_TRUE(Content::Exists("Data/Deep/Fleet"));
    EXPECT_FALSE(Content::Exists("Data/Deep"));
    Content::AddFile("Data/Deep/Fleet.json", R"({"type": "ContentTuning", "count": 5})");
    EXPECT_EQ(Content::Load<ContentTuning>("Data/Deep/Fleet")->count, 5)
        << "a file in memory hides one on disk";
}

TEST_F(Roots, ListFilesMergesTheRootsInOrder) {
    Content::AddFile("Data/Zoo.json", "{}");
    // Army is in both roots but is listed once, and the file in memory takes its place in the
    // order among those on disk.
    EXPECT_THAT(Content::ListFiles("Data"),
                ElementsAre("Data/Army.json", "Data/Deep/Fleet.json", "Data/Zoo.json"));
    EXPECT_THAT(Content::ListFiles("Data/Deep/"), ElementsAre("Data/Deep/Fleet.json"));
    // The argument is a whole folder name, not the beginning of a path, so "Dat" doesn't match
    // "Data/".
    EXPECT_THAT(Content::ListFiles("Dat"), ElementsAre());
    // Army, Fleet, Readme.txt, Jump.tune and Zoo.
    EXPECT_EQ(Content::ListFiles().size(), 5u);
}

TEST_F(Roots, CheckAllGivesALineForEachBrokenFile) {
    Write("content/Data/Bad.json", R"({"type": "ContentTuning", "count": -3})");
    Write("content/Props/Bad.json", R"({"name": 1})");
    Write("content/Props/Good.json", R"({"children": [{"name": "A"}]})");
    const int faults = Faults::Count();
    // The lines begin with the root's folder name, so that a reader knows which of several roots
    // holds the broken file. A text file is listed too, since no class loads its ending.
    EXPECT_THAT(Content::CheckAll(), ElementsAre("content/Data/Bad.json: count must not be negative",
                                                 "content/Props/Bad.json: name: expected text",
                                                 "content/Readme.txt: nothing loads files of this kind"));
    EXPECT_EQ(Faults::Count(), faults) << "the check says what is wrong; it raises no faults";
    // One broken file doesn't stop the rest: the good template is there after the check, with its
    // child.
    ASSERT_NE(Content::FindTemplate("Props/Good"), nullptr);
    EXPECT_EQ(Content::FindTemplate("Props/Good")->ChildCount(), 1);
}

} // namespace

} // namespace fortsack
