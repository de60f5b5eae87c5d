/*
 * Checks the Preferences functions on a VirtualDevice whose data lies in a temporary directory.
 * Values set there stay in memory until a frame ends, focus is lost or the engine quits; the tests
 * raise these signals and then read the directory through a separate PreferenceStore.
 */
#include "engine/storage/Preferences.h"

#include "engine/Engine.h"
#include "engine/device/Device.h"
#include "host/VirtualDevice.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace fortsack {
namespace {

namespace fs = std::filesystem;

// The game's own preferences, on a virtual device with a directory of its own.
class PreferencesTest : public testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/prefs-XXXXXX";
        ASSERT_TRUE(mkdtemp(pattern));
        directory = std::string(pattern) + "/";
        Device::Install(std::make_unique<VirtualDevice>(directory));
    }
    void TearDown() override {
        // Any pending write has to finish first, or it could land in the directory while it is
        // being removed.
        Preferences::Flush();
        std::error_code ignored;
        fs::remove_all(directory, ignored);
    }

    PreferenceStore::Values OnDisk() const { return PreferenceStore(directory).All(); }

    std::string directory;
};

TEST_F(PreferencesTest, ReadsWithFallbacksAndTypes) {
    Preferences::SetInt("level", 3);
    Preferences::SetFloat("ratio", 0.75f);
    Preferences::SetString("name", "Ada");
    EXPECT_EQ(Preferences::GetInt("level"), 3);
    EXPECT_EQ(Preferences::GetFloat("ratio"), 0.75f);
    EXPECT_EQ(Preferences::GetString("name"), "Ada");
    EXPECT_EQ(Preferences::GetInt("missing", 7), 7);
    // The stored type has to match: level holds an int, so the fallback comes back instead of 3
    // converted.
    EXPECT_EQ(Preferences::GetFloat("level", -1), -1) << "an int is no float";
    EXPECT_EQ(Preferences::GetString("level", "none"), "none");
    EXPECT_TRUE(Preferences::Has("name"));
    Preferences::Delete("name");
    EXPECT_FALSE(Preferences::Has("name"));
    Preferences::DeleteAll();
    EXPECT_TRUE(Preferences::All().empty());
}

TEST_F(PreferencesTest, AFramesChangesReachTheDiskWhenItEnds) {
    Preferences::SetInt("coins", 5);
    Preferences::SetInt("level", 2);
    EXPECT_TRUE(OnDisk().empty()) << "nothing is written in mid-frame";
    Engine::frameEnded();
    // The end of the frame doesn't promise a finished write, so the test waits for it here.
    Preferences::Flush();
    EXPECT_EQ(OnDisk(), (PreferenceStore::Values{{"coins", 5}, {"level", 2}}));
}

TEST_F(PreferencesTest, LosingFocusAndQuittingWaitForTheDisk) {
    Preferences::SetInt("a", 1);
    Device::focusChanged(true);
    EXPECT_TRUE(OnDisk().empty()) << "gaining focus writes nothing";
    // No Flush follows: the handler itself must not return before the file is written.
    Device::focusChanged(false);
    EXPECT_EQ(OnDisk(), (PreferenceStore::Values{{"a", 1}}));
    Preferences::SetInt("a", 2);
    Engine::quitting();
    EXPECT_EQ(OnDisk(), (PreferenceStore::Values{{"a", 2}}));
}

TEST_F(PreferencesTest, ReadsWhatTheLastRunLeft) {
    {
        // The device is already installed, so this value is found only if Preferences opens its
        // store later than this block. The fallback of 1 tells a stored 0 from a missing key.
        PreferenceStore earlier(directory);
        earlier.Set("music_On", 0);
    }
    EXPECT_EQ(Preferences::GetInt("music_On", 1), 0);
}

} // namespace
} // namespace fortsack
