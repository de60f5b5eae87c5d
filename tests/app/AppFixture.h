/*
 * Gives each test a fresh temporary directory and installs a VirtualDevice that works in it.
 */
#pragma once

#include "engine/device/Device.h"
#include "engine/storage/Preferences.h"
#include "host/VirtualDevice.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace fortsack::testing {

/// A virtual device with a data directory of its own, removed afterwards.
class AppTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp writes the final name over the X's, so this has to be a writable array and not a
        // pointer to a literal.
        char pattern[] = "/tmp/fortsack-app-XXXXXX";
        ASSERT_TRUE(mkdtemp(pattern));
        directory = std::string(pattern) + "/";
        auto device = std::make_unique<VirtualDevice>(directory);
        // Taken before the move below; Device owns the object from then on, and this pointer only
        // looks at it.
        virtualDevice = device.get();
        Device::Install(std::move(device));
    }
    void TearDown() override {
        // Pending values are written while the directory still exists. The error code keeps a
        // failed removal from throwing.
        Preferences::Flush();
        std::error_code ignored;
        std::filesystem::remove_all(directory, ignored);
    }

    std::string directory;
    VirtualDevice* virtualDevice = nullptr;
};

} // namespace fortsack::testing
