/*
 * Opens the SDK's debugger through its static entry point and follows one panel through opening,
 * closing and opening again. The debugger is found beneath the node that carries
 * LumoQuibBehaviour, so that node has to exist first.
 */
#include "sdk/publisher/SdkDebugger.h"

#include "engine/Engine.h"
#include "engine/content/Content.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Text.h"
#include "sdk/publisher/LumoQuibBehaviour.h"

#include <gmock/gmock.h>

namespace fortsack {
namespace {

TEST(SdkDebuggerTest, OpensOnlyUnderTheSdksRootObjectOnceAndClosesWithItsButton) {
    Content::AddRootsBesideProgram();
    LumoQuibBehaviour::OpenDebugger();
    // No root object exists yet, so the call must create nothing.
    EXPECT_EQ(Scenes::FindComponent<SdkDebugger>(Search::All), nullptr);

    Node& root = Node::Create("LumoQuib");
    root.Add<LumoQuibBehaviour>();
    LumoQuibBehaviour::OpenDebugger();
    SdkDebugger* debugger = root.FindInChildren<SdkDebugger>();
    ASSERT_NE(debugger, nullptr);
    const Node* details = debugger->GetNode().FindChild("Panel/Details");
    ASSERT_NE(details, nullptr);
    EXPECT_THAT(details->Get<Text>().GetText(), ::testing::HasSubstr("official"));
    debugger->Close();
    // Closing hides the node, and the same pointer stays in use below.
    EXPECT_FALSE(debugger->GetNode().IsActive());
    LumoQuibBehaviour::OpenDebugger();
    EXPECT_TRUE(debugger->GetNode().IsActive());
    EXPECT_EQ(root.AllInChildren<SdkDebugger>(Search::All).size(), 1u);
}

} // namespace
} // namespace fortsack
