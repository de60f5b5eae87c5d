/*
 * Checks the offline notice against a virtual device whose connection can be cut and restored.
 * Losing the connection brings the notice up within a frame, but restoring it does not take the
 * notice down; that waits for a check, here set off by the device's focus event. Notice
 * instantiates the screen and runs a frame, so whatever the screen should start with is set on the
 * device before that call.
 */
#include "app/boot/AirplaneControl.h"

#include "app/AppFixture.h"
#include "engine/Frames.h"
#include "engine/content/Content.h"
#include "engine/content/Template.h"
#include "engine/input/Input.h"
#include "engine/scene/Node.h"
#include "engine/ui/TextField.h"
#include "engine/ui/UiRect.h"

namespace fortsack {
namespace {

using testing::RunFrames;

class AirplaneControlTest : public testing::AppTest {
protected:
    Node& Notice() {
        Content::AddRootsBesideProgram();
        Node& notice = Template("Screens/OfflineNotice").Instantiate();
        RunFrames(1);
        return notice;
    }
    // The notice node itself stays in place; being shown means that its canvas child is active.
    bool Shown(Node& notice) { return notice.FindChild("OfflineCanvas")->IsActive(); }
};

TEST_F(AirplaneControlTest, OfflineShowsAtOnceAndHidesOnlyWhenChecked) {
    virtualDevice->SetReachable(false);
    Node& notice = Notice();
    EXPECT_TRUE(Shown(notice));
    virtualDevice->SetReachable(true);
    RunFrames(5);
    EXPECT_TRUE(Shown(notice)) << "a returning connection waits for a check";
    Device::focusChanged(true);
    EXPECT_FALSE(Shown(notice));
    EXPECT_FALSE(AirplaneControl::current->notReachable);
}

TEST_F(AirplaneControlTest, LosingTheConnectionLaterShowsTheNotice) {
    Node& notice = Notice();
    EXPECT_FALSE(Shown(notice));
    virtualDevice->SetReachable(false);
    RunFrames(1);
    EXPECT_TRUE(Shown(notice));
}

TEST_F(AirplaneControlTest, ATestersKeysShowAndHideTheNoticeUnlessTypedIntoAField) {
    virtualDevice->SetDebugBuild(true);
    Node& notice = Notice();
    Input::QueueText("o");
    RunFrames(1);
    EXPECT_TRUE(Shown(notice));
    Input::QueueText("p");
    RunFrames(1);
    EXPECT_FALSE(Shown(notice));

    Node& box = Node::Create("Name", &notice);
    box.Add<UiRect>();
    box.Add<TextField>().Focus();
    // The notice is hidden at this point and the same key showed it above, so it is the focused
    // field that must keep it hidden now.
    Input::QueueText("o");
    RunFrames(1);
    EXPECT_FALSE(Shown(notice)) << "a name with an o in it is no command";
}

} // namespace
} // namespace fortsack
