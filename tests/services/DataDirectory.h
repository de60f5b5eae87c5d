#pragma once

#include "engine/content/Content.h"
#include "engine/device/Device.h"
#include "engine/storage/Preferences.h"
#include "host/VirtualDevice.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace fortsack::testing {

/// A virtual device with a data directory of its own, removed afterwards, and the game's content. Each test
/// runs in a process of its own, so the preferences start empty.
class DataDirectoryTest : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/services-XXXXXX";
        ASSERT_TRUE(mkdtemp(pattern));
        directory = std::string(pattern) + "/";
        auto created = std::make_unique<VirtualDevice>(directory);
        device = created.get();
        Device::Install(std::move(created));
        Content::AddRootsBesideProgram();
    }
    void TearDown() override {
        Preferences::Flush();
        std::error_code ignored;
        std::filesystem::remove_all(directory, ignored);
    }

    std::string directory;
    VirtualDevice* device = nullptr;
};

} // namespace fortsack::testing
