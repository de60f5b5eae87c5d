/*
 * Queues touches, keys, text and back presses as a platform would, then steps frame by frame and
 * checks what each frame reports. Queued events take effect only at BeginFrame, in the order they
 * were queued. An event that can't be shown yet, such as the lift of a finger that has only just
 * begun, waits for a later frame, so that short input is not lost. Touches are compared as lines
 * of text, which cover the finger, phase, position and delta together.
 */
#include "engine/input/Input.h"

#include <gtest/gtest.h>

#include <vector>

namespace fortsack {
namespace {

// One frame's touches as text, e.g. "0 Began 10,20 (0,0)".
std::vector<std::string> Frame() {
    // Each call steps to a new frame, so two calls in a row read two different frames, and some
    // tests call this only to move on.
    Input::BeginFrame();
    std::vector<std::string> lines;
    // Indexed by the value of the phase, so the order must match that of the enum.
    static const char* const names[] = {"Began", "Moved", "Stationary", "Ended", "Canceled"};
    for (const Touch& touch : Input::Touches())
        lines.push_back(std::to_string(touch.fingerId) + " " + names[static_cast<int>(touch.phase)] + " " +
                        std::to_string(int(touch.position.x)) + "," + std::to_string(int(touch.position.y)) +
                        " (" + std::to_string(int(touch.delta.x)) + "," + std::to_string(int(touch.delta.y)) +
                        ")");
    return lines;
}

using Lines = std::vector<std::string>;

TEST(Input, ATapShorterThanAFrameStillBeginsAndEnds) {
    Input::QueueTouchDown(0, {10, 20});
    Input::QueueTouchMove(0, {12, 20});
    Input::QueueTouchUp(0, {15, 20});

    // All three events were queued before this frame, but it shows only the start, at the place of
    // the touch-down. Even the move waits.
    EXPECT_EQ(Frame(), Lines{"0 Began 10,20 (0,0)"});
    EXPECT_EQ(Frame(),
              Lines{"0 Ended 15,20 (5,0)"}); // The move and the lift show together, with the whole delta.
    EXPECT_EQ(Frame(), Lines{});
}

TEST(Input, AFingerGoesThroughItsPhasesFrameByFrame) {
    Input::QueueTouchDown(3, {0, 0});
    EXPECT_EQ(Frame(), Lines{"3 Began 0,0 (0,0)"});
    EXPECT_EQ(Frame(), Lines{"3 Stationary 0,0 (0,0)"});
    Input::QueueTouchMove(3, {4, 0});
    Input::QueueTouchMove(3, {4, 6});
    // Both moves fall into one frame and are merged: the position is the last one, and the delta
    // is the whole way from 0,0.
    EXPECT_EQ(Frame(), Lines{"3 Moved 4,6 (4,6)"});
    EXPECT_EQ(Frame(), Lines{"3 Stationary 4,6 (0,0)"});
    Input::QueueTouchUp(3, {4, 6});
    EXPECT_EQ(Frame(), Lines{"3 Ended 4,6 (0,0)"});
    EXPECT_EQ(Frame(), Lines{});
}

TEST(Input, FingersAreListedOldestFirstAndKeepTheirIds) {
    Input::QueueTouchDown(7, {1, 1});
    Frame();
    Input::QueueTouchDown(2, {5, 5});
    Input::QueueTouchMove(7, {2, 1});
    // The order goes by age: finger 7 stays first though its id is higher and its move was queued
    // after finger 2 came down.
    EXPECT_EQ(Frame(), (Lines{"7 Moved 2,1 (1,0)", "2 Began 5,5 (0,0)"}));
    Input::QueueTouchUp(7, {2, 1});
    EXPECT_EQ(Frame(), (Lines{"7 Ended 2,1 (0,0)", "2 Stationary 5,5 (0,0)"}));
    EXPECT_EQ(Frame(), Lines{"2 Stationary 5,5 (0,0)"});
}

TEST(Input, EventsKeepTheirOrderAcrossFingersWhenOneMustWait) {
    Input::QueueTouchDown(0, {0, 0});
    Input::QueueTouchUp(0, {0, 0});
    Input::QueueTouchDown(1, {9, 9}); // After finger 0's lift, so it may not appear before it.
    EXPECT_EQ(Frame(), Lines{"0 Began 0,0 (0,0)"});
    EXPECT_EQ(Frame(), (Lines{"0 Ended 0,0 (0,0)", "1 Began 9,9 (0,0)"}));
}

TEST(Input, ALiftedIdThatComesBackIsANewTouchInTheNextFrame) {
    Input::QueueTouchDown(0, {0, 0});
    Frame();
    Input::QueueTouchUp(0, {1, 0});
    Input::QueueTouchDown(0, {50, 50});
    // An id stands for one touch per frame, so the new touch waits until the old one has been seen
    // to end. Its delta then starts from zero, not from the old finger's place.
    EXPECT_EQ(Frame(), Lines{"0 Ended 1,0 (1,0)"});
    EXPECT_EQ(Frame(), Lines{"0 Began 50,50 (0,0)"});
}

TEST(Input, CancellingEndsEveryTouchWithoutATap) {
    Input::QueueTouchDown(0, {0, 0});
    Input::QueueTouchDown(1, {3, 3});
    Frame();
    Input::QueueTouchDown(2, {6, 6});
    Input::QueueCancelTouches(); // Finger 2 must first be seen to begin.
    // The cancelling waits as a whole: fingers 0 and 1 could end now, but they stay until the next
    // frame with finger 2.
    EXPECT_EQ(Frame(), (Lines{"0 Stationary 0,0 (0,0)", "1 Stationary 3,3 (0,0)", "2 Began 6,6 (0,0)"}));
    EXPECT_EQ(Frame(), (Lines{"0 Canceled 0,0 (0,0)", "1 Canceled 3,3 (0,0)", "2 Canceled 6,6 (0,0)"}));
    Input::QueueTouchUp(1, {3, 3}); // The lift of a cancelled finger means nothing.
    EXPECT_EQ(Frame(), Lines{});
}

TEST(Input, StrayEventsOfUnknownFingersAreDropped) {
    Input::QueueTouchMove(4, {1, 1});
    Input::QueueTouchUp(4, {1, 1});
    Input::QueueTouchDown(5, {2, 2});
    // The dropped events don't use up a frame: finger 5 begins in the first one.
    EXPECT_EQ(Frame(), Lines{"5 Began 2,2 (0,0)"});
}

TEST(Input, BackAndTextLastOneFrameAndEachBackIsSeen) {
    Input::QueueText("n");
    Input::QueueBack();
    Input::QueueText("\xE4\xBD\xA0\b");
    Input::QueueBack();
    Input::BeginFrame();
    EXPECT_TRUE(Input::BackPressed());
    // Text queued on both sides of the first back press arrives in one frame, in order and with
    // the backspace kept as a character. The second back press waits for the next frame, as two in
    // one frame would look like one.
    EXPECT_EQ(Input::TypedText(), "n\xE4\xBD\xA0\b");
    Input::BeginFrame();
    EXPECT_TRUE(Input::BackPressed());
    EXPECT_EQ(Input::TypedText(), "");
    Input::BeginFrame();
    EXPECT_FALSE(Input::BackPressed());
}

TEST(View, KeepsTheSizeItIsGiven) {
    View::SetSize({1080, 1920});
    EXPECT_EQ(View::Size(), Vec2(1080, 1920));
    // Width over height: 1080 / 1920 = 0.5625.
    EXPECT_FLOAT_EQ(View::Aspect(), 0.5625f);
}

TEST(Input, AKeyTappedWithinAFrameIsHeldThroughThatFrameAndPressedOnlyInIt) {
    Input::QueueKeyDown(Key::F1);
    Input::QueueKeyUp(Key::F1);
    // Both key events are taken in by this frame, yet the key counts as held until the next one,
    // so code that only asks KeyHeld sees the tap too.
    Input::BeginFrame();
    EXPECT_TRUE(Input::KeyPressed(Key::F1));
    EXPECT_TRUE(Input::KeyHeld(Key::F1));
    EXPECT_FALSE(Input::KeyHeld(Key::LeftAlt));
    Input::BeginFrame();
    EXPECT_FALSE(Input::KeyPressed(Key::F1));
    EXPECT_FALSE(Input::KeyHeld(Key::F1));

    // Held down over frames, it is pressed in the first alone.
    Input::QueueKeyDown(Key::LeftAlt);
    Input::BeginFrame();
    Input::QueueKeyDown(Key::LeftAlt); // a repeat says nothing new
    Input::BeginFrame();
    EXPECT_TRUE(Input::KeyHeld(Key::LeftAlt));
    EXPECT_FALSE(Input::KeyPressed(Key::LeftAlt));
    Input::QueueKeyUp(Key::LeftAlt);
    Input::BeginFrame();
    EXPECT_FALSE(Input::KeyHeld(Key::LeftAlt));
}

} // namespace
} // namespace fortsack
