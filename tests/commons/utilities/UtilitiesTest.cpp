/*
 * Runs the shared utilities against real surroundings: records on disk, an array drawn in random
 * order, a component that exists once, and screen points cast onto planes. The record tests share
 * a fixture that installs a device over a new temporary directory, so saving, loading and
 * hand-written files all meet in the same place. OldProgress and Settings have a level in common
 * and differ in their record names, which lets a test load one as the other.
 */
#include "commons/utilities/ASingleton.h"
#include "commons/utilities/ArrayRandomizer.h"
#include "commons/utilities/CameraExtensions.h"
#include "commons/utilities/SerializationUtility.h"
#include "engine/Frames.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "framework/LogCapture.h"
#include "host/VirtualDevice.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>

namespace fortsack {

/// The shape of an old progress record.
struct OldProgress {
    static constexpr std::string_view RecordName = "OldProgress";
    void Describe(Fields& fields) {
        fields("level", level);
        fields("coins", coins);
        fields("transferred", transferred);
    }

    int level = 0;
    int coins = 0;
    bool transferred = false;
};

/// Another record, to be told apart from the first.
struct Settings {
    static constexpr std::string_view RecordName = "Settings";
    // The same field name as in OldProgress, so a loader that ignored RecordName would take the 7
    // saved here for a level of progress.
    void Describe(Fields& fields) { fields("level", level); }

    int level = 0;
};

/// A component of which there is one.
class Director : public ASingleton<Director> {};

namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using testing::RunFrames;

class StoredRecords : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp writes the name it picks over the six X's, so this must be a writable array and
        // not a pointer to a literal.
        char pattern[] = "/tmp/records-XXXXXX";
        ASSERT_TRUE(mkdtemp(pattern));
        // The slash at the end matters: file names are appended to this string as they are.
        directory = std::string(pattern) + "/";
        Device::Install(std::make_unique<VirtualDevice>(directory));
    }
    void TearDown() override { fs::remove_all(directory); }

    void Write(const std::string& name, const std::string& bytes) const {
        // The stream is a temporary that closes at the end of the statement, so the bytes are in
        // the file before a test loads it.
        std::ofstream(directory + name) << bytes;
    }

    std::string directory;
};

TEST_F(StoredRecords, ARecordComesBackAsSaved) {
    SerializationUtility::SaveToPersistentDataPath("player.data", OldProgress{12, 300, true});
    const auto loaded = SerializationUtility::LoadFromPersistentDataPath<OldProgress>("player.data");
    EXPECT_EQ(loaded.level, 12);
    EXPECT_EQ(loaded.coins, 300);
    EXPECT_TRUE(loaded.transferred);
    // Nothing may be left under this second name once the save has returned.
    EXPECT_FALSE(fs::exists(directory + "player.data.new"));
}

TEST_F(StoredRecords, SavingAShorterRecordReplacesTheWholeFile) {
    // Over 5000 bytes lie there first. Writing the short record over the start without cutting the
    // rest off would leave the file that long, well past the limit of 200.
    Write("player.data", std::string(5000, ' ') + "trailing bytes of an older, longer file");
    SerializationUtility::SaveToPersistentDataPath("player.data", OldProgress{1, 2, false});
    EXPECT_LT(fs::file_size(directory + "player.data"), 200u);
    EXPECT_EQ(SerializationUtility::LoadFromPersistentDataPath<OldProgress>("player.data").coins, 2);
}

TEST_F(StoredRecords, WhatCantBeReadGivesANewRecordAndAWarning) {
    // Four ways to be unreadable follow: another record's name, bytes that are no JSON, text where
    // a number belongs, and great size.
    SerializationUtility::SaveToPersistentDataPath("settings", Settings{7});
    Write("broken", "\x01\x02 not text at all");
    Write("wrong", R"({"record": "OldProgress", "fields": {"level": "high"}})");
    // Record name and level are right here; what sets this file apart is its pad of 70,000
    // characters. A result of 0 instead of 3 shows that it was turned down.
    Write("huge",
          R"({"record": "OldProgress", "fields": {"level": 3}, "pad": ")" + std::string(70000, 'x') + "\"}");
    for (const char* file : {"settings", "broken", "wrong", "huge"}) {
        // A new capture for each file, so the count of one warning below belongs to that file
        // alone.
        testing::LogCapture log;
        const auto loaded = SerializationUtility::LoadFromPersistentDataPath<OldProgress>(file);
        EXPECT_EQ(loaded.level, 0) << file;
        // An ASSERT, since the next check reads lines[0].
        ASSERT_EQ(log.lines.size(), 1u) << file;
        EXPECT_THAT(log.lines[0], HasSubstr("warning: Could not read \"" + std::string(file) + "\""));
    }
    testing::LogCapture quiet;
    EXPECT_EQ(SerializationUtility::LoadFromPersistentDataPath<OldProgress>("missing").level, 0);
    EXPECT_TRUE(quiet.lines.empty()) << "no file is no legacy record, and no news";
}

TEST(ArrayRandomizer, DrawsEachElementOncePerCycle) {
    KvRandom::SetSeed(3);
    std::vector<char> letters = {'a', 'b', 'c'};
    // The randomizer works on a view of letters, not on a copy, so the vector has to outlive it.
    ArrayRandomizer<char> randomizer{std::span(letters)};
    std::vector<char> cycle;
    for (int i = 0; i < 3; ++i)
        cycle.push_back(randomizer.GetRandomElement());
    EXPECT_EQ(cycle, letters) << "the array is reordered in place as drawn";
    // Sorting removes the random order and leaves the claim that matters: each letter came up
    // exactly once.
    std::sort(cycle.begin(), cycle.end());
    EXPECT_THAT(cycle, ElementsAre('a', 'b', 'c'));
    const char fourth = randomizer.GetRandomElement();
    // Draw i of a cycle ends up at index i, so the fourth draw from three letters is at index 0
    // again.
    EXPECT_EQ(randomizer.GetElement(0), fourth) << "a new cycle begins";
    std::vector<int> empty;
    ArrayRandomizer<int> nothing{std::span(empty)};
    EXPECT_THROW(nothing.GetRandomElement(), std::out_of_range);
}

TEST(ASingleton, IsFoundOrMadeOnceAndGoneForGoodOnceDestroyed) {
    Director* director = Director::Instance();
    ASSERT_NE(director, nullptr);
    EXPECT_EQ(Director::Instance(), director);
    EXPECT_EQ(director->GetNode().name, "Director (Singleton)");
    EXPECT_EQ(director->GetNode().GetScene(), &Scenes::Kept());
    EXPECT_EQ(&GetOrAddComponent<Director>(director->GetNode()), director);
    testing::LogCapture log;
    // Once the node is destroyed and a frame has run, asking again gives null and one warning; no
    // second Director is made.
    director->GetNode().Destroy();
    RunFrames(1);
    EXPECT_EQ(Director::Instance(), nullptr);
    EXPECT_THAT(log.lines,
                ElementsAre("warning: [Singleton] Instance 'Director' already destroyed. Returning null."));
}

TEST(CameraExtensions, ScreenPointsMeetAPlaneInFrontOnly) {
    View::SetSize({200, 100});
    const Camera& camera = Node::Create("camera").Add<Camera>();
    Vec3 point(1);
    // Pixel (100, 50) is the middle of the 200 by 100 view, so the ray runs straight along z. The
    // plane satisfies z - 10 = 0 and is met at z = 10; the 7 in the screen point has no effect on
    // that.
    ASSERT_TRUE(CameraExtensions::ScreenToPlanePoint(camera, {100, 50, 7}, Plane{{0, 0, 1}, -10}, point));
    EXPECT_NEAR(point.x, 0, 1e-4f);
    EXPECT_NEAR(point.y, 0, 1e-4f);
    EXPECT_NEAR(point.z, 10, 1e-4f);
    // With distance +10 the plane lies at z = -10. The miss also overwrites point, which still
    // held z = 10 from the hit before.
    EXPECT_FALSE(CameraExtensions::ScreenToPlanePoint(camera, {100, 50, 0}, Plane{{0, 0, 1}, 10}, point));
    EXPECT_EQ(point, Vec3(0)) << "behind the camera";
    // The plane x = 3 is parallel to the central ray, so they never meet.
    EXPECT_FALSE(CameraExtensions::ScreenToPlanePoint(camera, {100, 50, 0}, Plane{{1, 0, 0}, -3}, point));
}

} // namespace
} // namespace fortsack
