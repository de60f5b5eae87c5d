/*
 * Runs PreferenceStore against a real directory under /tmp and checks what survives on disk: typed
 * values, the file format, recovery from damaged or missing files, and behaviour on failing or
 * slow disks. The usual path is to set values, hand them over with Commit, Flush or by closing the
 * store, and then let Reopened read the directory through a second store. FailingDisk sits between
 * the store and the local disk, where it injects errors and delays and counts the changing calls.
 * The fixture gathers error lines from the log, so tests can also check how often a failure is
 * reported. The PreferenceFile tests need no directory: they call Format and Parse directly.
 */
#include "engine/storage/PreferenceStore.h"

#include "engine/core/Log.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <bit>
#include <chrono>
#include <clocale>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <system_error>
#include <thread>

namespace fortsack {
namespace {

namespace fs = std::filesystem;
using Values = PreferenceStore::Values;

// A fresh directory per test, removed afterwards.
class PreferenceStoreTest : public testing::Test {
protected:
    void SetUp() override {
        // mkdtemp replaces the six X in place, so the pattern has to be a writable array and not a
        // pointer to a literal.
        char pattern[] = "/tmp/preferences-XXXXXX";
        ASSERT_TRUE(mkdtemp(pattern));
        // Paths are built by plain concatenation, so the trailing slash has to be part of the
        // directory.
        directory = std::string(pattern) + "/";
        Log::SetSink([this](LogLevel level, std::string_view line) {
            if (level == LogLevel::Error)
                errors.emplace_back(line);
        });
    }
    void TearDown() override {
        // The sink holds a pointer to this fixture, so it must go before the fixture does.
        Log::SetSink({});
        fs::remove_all(directory);
    }

    std::string PathOf(std::string_view name) const { return directory + std::string(name); }
    std::string File() const { return PathOf(PreferenceStore::FileName); }

    std::string ReadText(const std::string& path) const {
        // A file that can't be opened reads as empty text, so a missing file shows up as a failed
        // comparison or parse.
        std::ifstream file(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(file), {}};
    }
    // The unnamed stream is closed at the end of the statement, so the text is in the file when
    // the next line of a test runs.
    void WriteText(const std::string& path, std::string_view text) const { std::ofstream(path) << text; }

    // What a relaunch would read.
    Values Reopened() const { return PreferenceStore(directory).All(); }

    std::string directory;
    std::vector<std::string> errors;
};

// Fails one kind of call, or every call after a count, with the error a full disk gives.
class FailingDisk final : public Disk {
public:
    // Reads, existence checks and removals pass straight through without Step. They don't shift
    // the index that failAt refers to, and they work even while the disk is full.
    std::optional<std::string> Read(const std::string& path, std::size_t limit) override {
        return local.Read(path, limit);
    }
    bool Exists(const std::string& path) override { return local.Exists(path); }
    // Step comes first, so a failed write leaves no bytes behind and costs no delay.
    void WriteAndSync(const std::string& path, std::string_view bytes) override {
        Step();
        if (slowness.count())
            std::this_thread::sleep_for(slowness);
        local.WriteAndSync(path, bytes);
    }
    void Rename(const std::string& from, const std::string& to) override {
        Step();
        local.Rename(from, to);
    }
    void Remove(const std::string& path) override { local.Remove(path); }
    void SyncDirectory(const std::string& directory) override {
        Step();
        local.SyncDirectory(directory);
    }

    /// The index of the changing call that fails, counted from 0; -1 for none.
    int failAt = -1;
    /// Fail every changing call.
    bool full = false;
    // Delay before a write that goes through; renames and directory syncs are not slowed.
    std::chrono::milliseconds slowness{0};
    // Changing calls so far, including the one that failed, but not those refused while full is
    // set.
    int calls = 0;

private:
    // The count moves on even when the call throws, so failAt hits once: with failAt 0 the first
    // call fails, calls becomes 1 and a retry passes. While full is set, the short circuit skips
    // the count.
    void Step() {
        if (full || calls++ == failAt)
            throw std::system_error(ENOSPC, std::generic_category(), "Can't write " + directory);
    }

    Disk& local = Disk::Local();
    // Wording for the error message, not a path; SyncDirectory's parameter of the same name hides
    // it.
    std::string directory = "the disk";
};

TEST_F(PreferenceStoreTest, KeepsTypedValuesAcrossALaunch) {
    {
        PreferenceStore store(directory);
        store.Set("level", 12);
        store.Set("successRatio", 0.6f);
        // Bytes outside ASCII and quotation marks both have to pass through the file's quoting
        // unchanged.
        store.Set("name", std::string("\xE5\xB0\x8F\xE6\x98\x8E \"quoted\""));
        // Set and deleted before any commit, so the key must leave no trace in the file.
        store.Set("gone", 1);
        store.Delete("gone");
        store.Set("level", 13); // A later value of the frame wins.
        store.Commit();
    } // Closing waits for the writer.
    const Values expected = {
        {"level", 13}, {"name", std::string("\xE5\xB0\x8F\xE6\x98\x8E \"quoted\"")}, {"successRatio", 0.6f}};
    EXPECT_EQ(Reopened(), expected);
    EXPECT_TRUE(errors.empty());
}

TEST_F(PreferenceStoreTest, ChangingAKeysTypeReplacesItsValue) {
    PreferenceStore store(directory);
    // Nothing is committed in this test: Find has to see changes in memory at once.
    store.Set("x", 1);
    store.Set("x", 1.5f);
    ASSERT_NE(store.Find("x"), nullptr);
    // The comparison covers the held type as well as the number, so a leftover int could not pass.
    EXPECT_EQ(*store.Find("x"), PreferenceStore::Value(1.5f));
    store.DeleteAll();
    EXPECT_EQ(store.Find("x"), nullptr);
}

TEST(PreferenceFile, EveryFloatReadsBackExactly) {
    // The fixed seed gives the same bit patterns in each run, so a failure can be repeated.
    std::mt19937 random(7);
    Values values;
    for (int i = 0; i < 20000; ++i) {
        // Reinterpreting 32 random bits reaches all exponents, including denormals, which a
        // uniform range of floats would hardly ever hit. NaNs are skipped here because their
        // payload bits need not survive; the next test covers them.
        const float value = std::bit_cast<float>(static_cast<std::uint32_t>(random()));
        if (!std::isnan(value))
            values["f" + std::to_string(i)] = value;
    }
    // The growing size gives each edge its own key. 1e-45f becomes the smallest denormal and
    // 3.40282347e38f is the largest finite float; 16777217 is 2^24 + 1, which no float can hold,
    // so it is already 16777216 before it is stored.
    for (const float edge : {0.f, -0.f, 1e-45f, 1.17549435e-38f, 3.40282347e38f, 0.1f, 16777217.f, 1.f / 3})
        values["edge" + std::to_string(values.size())] = edge;
    values["infinite"] = std::numeric_limits<float>::infinity();
    values["negative"] = -std::numeric_limits<float>::infinity();

    const Values read = PreferenceStore::Parse(PreferenceStore::Format(values));
    ASSERT_EQ(read.size(), values.size());
    // Bits are compared rather than values, because 0.f == -0.f would hide a lost sign.
    for (const auto& [key, value] : values)
        EXPECT_EQ(std::bit_cast<std::uint32_t>(std::get<float>(read.at(key))),
                  std::bit_cast<std::uint32_t>(std::get<float>(value)))
            << key;
}

TEST(PreferenceFile, NotANumberSurvivesWithoutSpoilingTheFile) {
    // JSON has no number for NaN, so it needs a form of its own that still leaves the text
    // parseable; "b" shows that the rest of the file is readable.
    const Values read = PreferenceStore::Parse(PreferenceStore::Format({{"a", std::nanf("")}, {"b", 2}}));
    EXPECT_TRUE(std::isnan(std::get<float>(read.at("a"))));
    EXPECT_EQ(std::get<int>(read.at("b")), 2);
}

TEST(PreferenceFile, NumbersIgnoreTheLocale) {
    // Under these locales printf-style formatting would write 0,25, which is no JSON number.
    // Either one will do, and without both the test proves nothing and is skipped.
    if (!std::setlocale(LC_ALL, "de_DE.UTF-8") && !std::setlocale(LC_ALL, "fr_FR.UTF-8"))
        GTEST_SKIP() << "no locale with a decimal comma is installed";
    const std::string text = PreferenceStore::Format({{"ratio", 0.25f}});
    EXPECT_NE(text.find("0.25"), std::string::npos);
    EXPECT_EQ(std::get<float>(PreferenceStore::Parse(text).at("ratio")), 0.25f);
    // The locale belongs to the whole process, so it is put back for the tests that follow.
    std::setlocale(LC_ALL, "C");
}

TEST(PreferenceFile, RefusesWhatIsNoPreferenceFile) {
    // The brackets balance, so depth is the one thing wrong with the nesting. A parser that
    // recurses without a limit could run out of stack here, which would end the process instead of
    // throwing.
    const std::string deep = std::string(70000, '[') + std::string(70000, ']');
    // The same nesting where a float belongs: a value of the wrong kind would merely be left out,
    // but this depth has to refuse the whole text.
    const std::string deepValue = R"({"float": {"a": )" + deep + "}}";
    for (const std::string& text : {std::string(), std::string("{"), std::string("[]"), deep, deepValue})
        EXPECT_THROW(PreferenceStore::Parse(text), std::invalid_argument) << text.substr(0, 40);
}

// One value of the wrong kind is left out alone, and said; the rest of the file is kept.
TEST(PreferenceFile, LeavesOutOnlyTheValuesOfTheWrongKind) {
    // Each case gives the values that must remain and how many problems must be reported. 3.0 is
    // whole and counts as the int 3, while 1.5 does not. 3000000000 lies above the largest int,
    // 2147483647, but -2147483648 is exactly the smallest and is kept. An int is accepted as a
    // float, and a section that is no object counts as a single problem.
    const struct {
        const char* text;
        Values kept;
        std::size_t problems;
    } cases[] = {
        {R"({"int": {"level": 3.0, "coins": 5}})", {{"level", 3}, {"coins", 5}}, 0},
        {R"({"int": {"level": 1.5, "coins": 5}})", {{"coins", 5}}, 1},
        {R"({"int": {"level": 3000000000, "coins": -2147483648}})",
         {{"coins", std::numeric_limits<int>::min()}},
         1},
        {R"({"int": {"music_On": "on", "level": 2}, "float": {"r": 0.5}})", {{"level", 2}, {"r", 0.5f}}, 1},
        {R"({"float": {"a": "x", "b": [1], "c": 2}})", {{"c", 2.f}}, 2},
        {R"({"string": {"a": 1, "b": "x"}})", {{"b", std::string("x")}}, 1},
        {R"({"int": [], "string": {"b": "x"}})", {{"b", std::string("x")}}, 1},
    };
    for (const auto& test : cases) {
        std::vector<std::string> problems;
        EXPECT_EQ(PreferenceStore::Parse(test.text, &problems), test.kept) << test.text;
        EXPECT_EQ(problems.size(), test.problems) << test.text;
    }
}

TEST_F(PreferenceStoreTest, KeepsThePreviousFileAsTheLastGoodCopy) {
    PreferenceStore store(directory);
    store.Set("a", 1);
    // Flush waits for the file, which makes 1 and 2 two separate writes. With Commit alone the
    // second could replace the first before it was written, and the copy would not hold 1.
    store.Flush();
    store.Set("a", 2);
    store.Flush();
    EXPECT_EQ(PreferenceStore::Parse(ReadText(File())), (Values{{"a", 2}}));
    EXPECT_EQ(PreferenceStore::Parse(ReadText(File() + ".bak")), (Values{{"a", 1}}));
    EXPECT_FALSE(fs::exists(File() + ".tmp"));
}

TEST_F(PreferenceStoreTest, SetsADamagedFileAsideAndReadsTheLastGoodCopy) {
    WriteText(File() + ".bak", PreferenceStore::Format({{"level", 4}}));
    // The text breaks off in the middle, as an interrupted write would leave it.
    WriteText(File(), "{\"int\": {\"level\": 5");
    EXPECT_EQ(Reopened(), (Values{{"level", 4}}));
    EXPECT_EQ(ReadText(File() + ".damaged"), "{\"int\": {\"level\": 5");
    EXPECT_EQ(errors.size(), 1u);

    // A second damaged file finds a new name: nothing that was set aside is overwritten.
    WriteText(File(), "garbage");
    // Still level 4: the damaged text has not been moved over the good copy.
    EXPECT_EQ(Reopened(), (Values{{"level", 4}}));
    EXPECT_EQ(ReadText(File() + ".damaged"), "{\"int\": {\"level\": 5");
    EXPECT_EQ(ReadText(File() + ".damaged2"), "garbage");
}

TEST_F(PreferenceStoreTest, ReadsTheLastGoodCopyWhenTheFileIsMissing) {
    // As after a power cut between the two renames.
    WriteText(File() + ".bak", PreferenceStore::Format({{"level", 9}}));
    EXPECT_EQ(Reopened(), (Values{{"level", 9}}));
    // Falling back to the copy is a normal start here, not a failure to report.
    EXPECT_TRUE(errors.empty());
}

TEST_F(PreferenceStoreTest, StartsEmptyWhenBothCopiesAreDamaged) {
    WriteText(File(), "x");
    WriteText(File() + ".bak", "y");
    EXPECT_TRUE(Reopened().empty());
    EXPECT_TRUE(fs::exists(File() + ".damaged"));
    // The copy is set aside under a name of its own, so both damaged texts remain to be looked at.
    EXPECT_TRUE(fs::exists(File() + ".bak.damaged"));
}

TEST_F(PreferenceStoreTest, AFailureAtAnyStepLeavesAWholeFileAndIsRetried) {
    // The loop has no bound of its own. It ends at the first failAt beyond the calls of one write,
    // where Flush succeeds: 0 to 3 must fail, and 4 is the first that may pass.
    for (int failAt = 0;; ++failAt) {
        fs::remove_all(directory);
        fs::create_directory(directory);
        {
            // Each round begins with level 1 written by the local disk, so there is an old file to
            // lose.
            PreferenceStore store(directory);
            store.Set("level", 1);
            store.Flush();
        }
        // Cleared each round, since exactly one error is expected from the failing write below.
        errors.clear();
        FailingDisk disk;
        disk.failAt = failAt;
        {
            PreferenceStore store(directory, disk);
            store.Set("level", 2);
            store.Flush();
            if (!store.IsFailing()) {
                EXPECT_GE(failAt, 4) << "a write takes four changing calls";
                break;
            }
            EXPECT_EQ(errors.size(), 1u) << failAt;

            // Whatever step failed, a relaunch now finds one whole set of values.
            const Values found = Reopened();
            EXPECT_TRUE(found == (Values{{"level", 1}}) || found == (Values{{"level", 2}})) << failAt;
            if (failAt < 3) { // Before the new file is in place, the old one must still be there.
                EXPECT_EQ(PreferenceStore::Parse(ReadText(File())), (Values{{"level", 1}})) << failAt;
            }

            // The count is past failAt by now. No Set comes before this, so Flush has to retry the
            // values it kept from the failed write.
            store.Flush(); // The disk works again.
            EXPECT_FALSE(store.IsFailing());
        }
        EXPECT_EQ(Reopened(), (Values{{"level", 2}})) << failAt;
    }
}

TEST_F(PreferenceStoreTest, TheLastWriteOfARunIsTriedAgainWhenItFails) {
    // Changes that reach the writer only as the store closes, as at the end of a run, have no later commit.
    for (int failAt = 0; failAt < 4; ++failAt) {
        fs::remove_all(directory);
        fs::create_directory(directory);
        // Declared outside the store's block, because closing the store still writes through this
        // disk.
        FailingDisk disk;
        disk.failAt = failAt;
        {
            PreferenceStore store(directory, disk);
            // Without a Commit or Flush, handing over the value and retrying it are both left to
            // the closing of the store.
            store.Set("level", 2);
        }
        EXPECT_EQ(Reopened(), (Values{{"level", 2}})) << failAt;
    }
}

TEST_F(PreferenceStoreTest, ARetryNeverLandsOverNewerValues) {
    // A write fails; once its retry is due, newer values are on their way to a slow disk when the next
    // commit comes. Retrying the old text then would put it over the newer values.
    FailingDisk disk;
    // The first changing call fails, so level 2 stays behind as text waiting for a retry.
    disk.failAt = 0;
    PreferenceStore store(directory, disk);
    store.Set("level", 2);
    store.Flush();
    ASSERT_TRUE(store.IsFailing());
    // Waits a little beyond the retry interval, so that the retry is due when the next commits
    // come.
    std::this_thread::sleep_for(std::chrono::duration<double>(PreferenceStore::RetryInterval + 0.05));
    // Each write now takes 300 ms, so 100 ms after the commit of level 3 its write is still under
    // way.
    disk.slowness = std::chrono::milliseconds(300);
    store.Set("level", 3);
    store.Commit();
    std::this_thread::sleep_for(std::chrono::milliseconds(100)); // The writer is at the disk.
    // Nothing has changed since the last commit, but a retry is overdue. This is the moment at
    // which level 2 could wrongly be queued behind level 3.
    store.Commit();
    store.Flush();
    EXPECT_EQ(Reopened(), (Values{{"level", 3}}));
}

TEST_F(PreferenceStoreTest, AFullDiskIsReportedOnceWhileItStaysFull) {
    {
        // Leaves coins at 10 on the working disk, the value that must outlast the failures below.
        PreferenceStore store(directory);
        store.Set("coins", 10);
    }
    FailingDisk disk;
    disk.full = true;
    PreferenceStore store(directory, disk);
    // Four failed writes in a row must add up to one error line, while the values in memory move
    // on to 14.
    for (int coins = 11; coins < 15; ++coins) {
        store.Set("coins", coins);
        store.Flush();
    }
    EXPECT_TRUE(store.IsFailing());
    EXPECT_EQ(errors.size(), 1u);
    EXPECT_EQ(Reopened(), (Values{{"coins", 10}}));
    EXPECT_FALSE(fs::exists(File() + ".tmp"));

    disk.full = false;
    store.Flush(); // Retries the values that could not be written.
    EXPECT_EQ(Reopened(), (Values{{"coins", 14}}));

    disk.full = true;
    store.Set("coins", 15);
    store.Flush();
    EXPECT_EQ(errors.size(), 2u) << "a new failure after a success is reported again";
}

TEST_F(PreferenceStoreTest, ACommitDoesNotWaitForASlowDisk) {
    FailingDisk disk;
    disk.slowness = std::chrono::milliseconds(300);
    PreferenceStore store(directory, disk);
    store.Set("a", 1);
    const auto start = std::chrono::steady_clock::now();
    store.Commit();
    store.Set("a", 2);
    store.Commit();
    store.Set("a", 3);
    store.Commit();
    // The bound is a third of one write's 300 ms delay, so a Commit that waited for even a single
    // write would break it.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(100));
    store.Flush();
    EXPECT_EQ(Reopened(), (Values{{"a", 3}}));
    // The first commit may already be at the disk, but the second is replaced by the third. That
    // makes at most two writes of four calls, 8 instead of 12.
    EXPECT_LE(disk.calls, 2 * 4) << "a commit that had not begun is replaced by the next";
}

TEST_F(PreferenceStoreTest, ChangesInEveryFrameAreWrittenAFewTimesASecond) {
    FailingDisk disk;
    PreferenceStore store(directory, disk);
    const auto start = std::chrono::steady_clock::now();
    for (int frame = 0; frame < 30; ++frame) {
        store.Set("coins", frame);
        store.Commit();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // The measured time counts, not the nominal 300 ms, since sleeps may last longer on a busy
    // machine.
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    store.Flush();
    const int writes = disk.calls / 4;
    // One write may come at once, one after each full interval, and one more from the final Flush.
    EXPECT_LE(writes, 1 + static_cast<int>(seconds / PreferenceStore::WriteInterval) + 1);
    EXPECT_EQ(Reopened(), (Values{{"coins", 29}}));
}

TEST_F(PreferenceStoreTest, ADirectoryThatCantBeWrittenFailsWithoutLosingTheValues) {
    // A plain file stands where the directory should be, so nothing can be created beneath it.
    // Unlike missing permissions, this also stops a test that runs as root.
    const std::string blocker = PathOf("file");
    WriteText(blocker, "");
    PreferenceStore store(blocker + "/");
    store.Set("a", 1);
    store.Flush();
    EXPECT_TRUE(store.IsFailing());
    // The failed write must not cost the value in memory.
    EXPECT_EQ(std::get<int>(*store.Find("a")), 1);
    EXPECT_FALSE(errors.empty());
}

// What a meddler or a broken disk may leave where the file or its companions belong. None of it may hang,
// exhaust or mislead the store: each is set aside or cleared away, the last good copy is read where the
// file is unusable, and the next save lands in the data directory and nowhere else.
TEST_F(PreferenceStoreTest, WhatIsPlantedInPlaceOfItsFilesIsSetAsideAndSavingGoesOn) {
    // Target of the planted link. It doesn't exist at first, so a write that followed the link
    // would create it.
    const std::string outside = PathOf("outside");
    const auto replaceFile = [&](const std::function<void()>& plant) {
        // The parameter is gone by the time a case runs, so plant is copied into the returned
        // lambda.
        return [&, plant] {
            fs::remove(File());
            plant();
        };
    };
    // levelRead tells which file was used: 5 comes from the file itself, 4 from the last good
    // copy. Opening a pipe could block for ever and /dev/zero never ends, so neither can simply be
    // read to its end.
    const struct {
        const char* name;
        std::function<void()> plant;
        int levelRead;
    } cases[] = {
        {"a pipe as the file", replaceFile([&] { ASSERT_EQ(mkfifo(File().c_str(), 0644), 0); }), 4},
        {"a device as the file", replaceFile([&] { fs::create_symlink("/dev/zero", File()); }), 4},
        {"a directory as the file", replaceFile([&] { fs::create_directories(File() + "/inner"); }), 4},
        {"a file too large",
         replaceFile([&] { WriteText(File(), std::string(PreferenceStore::MaxFileBytes + 1, ' ')); }), 4},
        {"a link as the temporary file", [&] { fs::create_symlink(outside, File() + ".tmp"); }, 5},
        {"a directory as the temporary file", [&] { fs::create_directories(File() + ".tmp/inner"); }, 5},
        {"a directory as the last good copy",
         [&] {
             // The good copy written for each case is in the way and has to go before a directory
             // can take its name.
             fs::remove(File() + ".bak");
             fs::create_directories(File() + ".bak/inner");
         },
         5},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        fs::remove_all(directory);
        fs::create_directory(directory);
        // Copy and file get different levels in a fresh directory, so no case inherits what an
        // earlier one planted.
        WriteText(File() + ".bak", PreferenceStore::Format({{"level", 4}}));
        WriteText(File(), PreferenceStore::Format({{"level", 5}}));
        test.plant();
        {
            PreferenceStore store(directory);
            const PreferenceStore::Value* level = store.Find("level");
            ASSERT_NE(level, nullptr);
            EXPECT_EQ(std::get<int>(*level), test.levelRead);
            store.Set("level", 6);
            store.Flush();
            EXPECT_FALSE(store.IsFailing());
        }
        EXPECT_EQ(Reopened(), (Values{{"level", 6}}));
        EXPECT_FALSE(fs::exists(outside));
    }
}

} // namespace
} // namespace fortsack
