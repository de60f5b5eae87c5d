#pragma once

#include "engine/content/Content.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "gameplay/level/LevelManager.h"

#include <gmock/gmock.h>

#include <string>

namespace fortsack::testing {

/// A scene holding a level rig, and a way to put small databases and sections into content.
class LevelFixture : public ::testing::Test {
protected:
    LevelFixture() { Content::AddFile("Scenes/LevelTest.json", "{}"); }

    /// A data set whose default database is the given text.
    static void AddDatabase(const std::string& text) {
        Content::AddFile("Test/Default.levels", text);
        Content::AddFile("Test/Set.json",
                         R"({"type": "LevelDataSet", "defaultDatabaseJson": "Test/Default"})");
    }

    /// A database without entries, whose random sections are R0, R1, ... under "Test/".
    static std::string RandomOnly(int count) {
        std::string list;
        for (int i = 0; i < count; ++i)
            list += (i ? ", " : "") + ("\"Test/R" + std::to_string(i) + "\"");
        return R"({"levels": [], "randomLevels": [)" + list + "]}";
    }

    /// Loads the scene and makes a level manager on the test data set.
    LevelManager& MakeManager() {
        Scenes::LoadNow("LevelTest");
        Content::AddFile("Test/Manager.json", R"({"LevelManager": {"levelDataSet": "Test/Set"}})");
        return Content::LoadTemplate("Test/Manager").Clone().Get<LevelManager>();
    }
};

} // namespace fortsack::testing
