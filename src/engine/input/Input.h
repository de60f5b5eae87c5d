#pragma once

#include "engine/math/Math.h"

#include <span>
#include <string>

namespace fortsack {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

/// One finger in one frame. Positions are pixels of the view, from its bottom left corner.
struct Touch {
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position;
    /// The movement since the last frame.
    Vec2 delta;
};

/// The keys that reach the game besides the back key and text entry. The desktop passes them on only in
/// debug builds: they work the developer's controls.
enum class Key { LeftAlt, F1 };

/// The part of the window that shows the game.
namespace View {

/// In pixels.
Vec2 Size();
void SetSize(Vec2 pixels);
inline float Aspect() {
    return Size().x / Size().y;
}

} // namespace View

/// What the player does. The device queues events at any time; each frame takes in as many as it can show,
/// so a tap shorter than a frame still has its `Began` and its `Ended`.
namespace Input {

/// The fingers of this frame, oldest first. A lifted finger is listed one last time.
std::span<const Touch> Touches();
bool BackPressed();
/// The UTF-8 text typed this frame, with '\b' for a backspace and '\n' for the return key.
const std::string& TypedText();
/// The key is down now.
bool KeyHeld(Key key);
/// The key went down this frame.
bool KeyPressed(Key key);

void QueueTouchDown(int fingerId, Vec2 position);
void QueueTouchMove(int fingerId, Vec2 position);
void QueueTouchUp(int fingerId, Vec2 position);
/// Ends every touch without a tap, as when the window loses focus.
void QueueCancelTouches();
void QueueBack();
void QueueText(std::string_view text);
void QueueKeyDown(Key key);
void QueueKeyUp(Key key);

/// Called by the frame loop.
void BeginFrame();

} // namespace Input
} // namespace fortsack
