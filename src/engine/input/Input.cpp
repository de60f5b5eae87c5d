#include "engine/input/Input.h"

#include <algorithm>
#include <deque>
#include <mutex>
#include <set>
#include <variant>
#include <vector>

namespace fortsack {

namespace {

Vec2 viewSize{540, 960};

struct TouchDown {
    int fingerId;
    Vec2 position;
};
struct TouchMove {
    int fingerId;
    Vec2 position;
};
struct TouchUp {
    int fingerId;
    Vec2 position;
};
struct CancelTouches {};
struct Back {};
struct Text {
    std::string text;
};
struct KeyDown {
    Key key;
};
struct KeyUp {
    Key key;
};

using Event = std::variant<TouchDown, TouchMove, TouchUp, CancelTouches, Back, Text, KeyDown, KeyUp>;

// The device may queue from another thread than the one that runs the frames.
std::mutex queueLock;
std::deque<Event> queue;

// What this frame shows.
std::vector<Touch> touches;
std::vector<Vec2> lastPositions;
bool backPressed = false;
std::string typedText;
std::set<Key> heldKeys;
std::set<Key> pressedKeys;

void Push(Event event) {
    const std::lock_guard lock(queueLock);
    // Moves of one finger in a row say no more than the last of them.
    if (auto* move = std::get_if<TouchMove>(&event); move && !queue.empty())
        if (auto* last = std::get_if<TouchMove>(&queue.back()); last && last->fingerId == move->fingerId) {
            last->position = move->position;
            return;
        }
    queue.push_back(std::move(event));
}

Touch* FindTouch(int fingerId) {
    const auto found =
        std::find_if(touches.begin(), touches.end(), [&](const Touch& t) { return t.fingerId == fingerId; });
    return found == touches.end() ? nullptr : &*found;
}

bool HasEnded(const Touch& touch) {
    return touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
}

// Each event either changes this frame's touches or has to wait for the next frame, because a finger shows
// one phase a frame and its Began must be seen before anything else it does.
bool Apply(const TouchDown& down) {
    Touch* touch = FindTouch(down.fingerId);
    if (touch && HasEnded(*touch))
        return false;
    if (!touch) {
        touches.push_back({down.fingerId, TouchPhase::Began, down.position, Vec2(0)});
        lastPositions.push_back(down.position);
    }
    return true;
}

bool Apply(const TouchMove& move) {
    Touch* touch = FindTouch(move.fingerId);
    if (!touch)
        return true;
    if (touch->phase == TouchPhase::Began || HasEnded(*touch))
        return false;
    touch->phase = touch->position == move.position && touch->phase == TouchPhase::Stationary
                       ? TouchPhase::Stationary
                       : TouchPhase::Moved;
    touch->position = move.position;
    return true;
}

bool Apply(const TouchUp& up) {
    Touch* touch = FindTouch(up.fingerId);
    if (!touch)
        return true;
    if (touch->phase == TouchPhase::Began || HasEnded(*touch))
        return false;
    touch->phase = TouchPhase::Ended;
    touch->position = up.position;
    return true;
}

bool Apply(const CancelTouches&) {
    if (std::any_of(touches.begin(), touches.end(),
                    [](const Touch& t) { return t.phase == TouchPhase::Began; }))
        return false;
    for (Touch& touch : touches)
        if (!HasEnded(touch))
            touch.phase = TouchPhase::Canceled;
    return true;
}

bool Apply(const Back&) {
    if (backPressed)
        return false;
    backPressed = true;
    return true;
}

bool Apply(const Text& text) {
    typedText += text.text;
    return true;
}

bool Apply(const KeyDown& down) {
    if (heldKeys.insert(down.key).second)
        pressedKeys.insert(down.key);
    return true;
}

bool Apply(const KeyUp& up) {
    // A key let go within the frame that saw it go down is held through that frame.
    if (pressedKeys.contains(up.key))
        return false;
    heldKeys.erase(up.key);
    return true;
}

} // namespace

namespace View {

Vec2 Size() {
    return viewSize;
}
void SetSize(Vec2 pixels) {
    viewSize = pixels;
}

} // namespace View

namespace Input {

std::span<const Touch> Touches() {
    return touches;
}
bool BackPressed() {
    return backPressed;
}
const std::string& TypedText() {
    return typedText;
}
bool KeyHeld(Key key) {
    return heldKeys.contains(key);
}
bool KeyPressed(Key key) {
    return pressedKeys.contains(key);
}

void QueueTouchDown(int fingerId, Vec2 position) {
    Push(TouchDown{fingerId, position});
}
void QueueTouchMove(int fingerId, Vec2 position) {
    Push(TouchMove{fingerId, position});
}
void QueueTouchUp(int fingerId, Vec2 position) {
    Push(TouchUp{fingerId, position});
}
void QueueCancelTouches() {
    Push(CancelTouches{});
}
void QueueBack() {
    Push(Back{});
}
void QueueText(std::string_view text) {
    Push(Text{std::string(text)});
}
void QueueKeyDown(Key key) {
    Push(KeyDown{key});
}
void QueueKeyUp(Key key) {
    Push(KeyUp{key});
}

void BeginFrame() {
    // A lifted finger has been listed its last time; the others stay put until an event moves them.
    for (std::size_t i = touches.size(); i-- > 0;)
        if (HasEnded(touches[i])) {
            touches.erase(touches.begin() + static_cast<std::ptrdiff_t>(i));
            lastPositions.erase(lastPositions.begin() + static_cast<std::ptrdiff_t>(i));
        }
    for (std::size_t i = 0; i < touches.size(); ++i) {
        touches[i].phase = TouchPhase::Stationary;
        lastPositions[i] = touches[i].position;
    }
    backPressed = false;
    typedText.clear();
    pressedKeys.clear();

    {
        // Events wait in order: the first one that this frame can't show holds back all that follow it.
        const std::lock_guard lock(queueLock);
        while (!queue.empty() && std::visit([](const auto& event) { return Apply(event); }, queue.front()))
            queue.pop_front();
    }

    for (std::size_t i = 0; i < touches.size(); ++i)
        touches[i].delta = touches[i].position - lastPositions[i];
}

} // namespace Input
} // namespace fortsack
