/*
 * Opens an SDL window with an OpenGL ES 3 context, turns SDL events into queued game input and
 * paces the frames. Letterbox places the view in the drawable; UpdateView stores that viewport,
 * and both the pointer conversion and Present use it, so touches land where the picture is. The
 * main loop calls PumpEvents, TakeFrameTime and Present in turn. Pictures take another path:
 * SavePng reads pixels back from the renderer, and SaveScreenshot does so through a hidden window
 * that it keeps.
 */
#include "host/Window.h"

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/device/Device.h"
#include "engine/input/Input.h"
#include "engine/render/Graphics.h"

#include <GLES3/gl3.h>
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <stdexcept>

namespace fortsack {

namespace {

// The developer's keys reach the game only in a debug build: a player's build has no such controls.
std::optional<Key> DeveloperKey(SDL_Keycode code) {
    // Asked at each key event, so a change of the device's debug flag takes effect at once.
    if (!Device::Get().IsDebugBuild())
        return std::nullopt;
    switch (code) {
    case SDLK_LALT: return Key::LeftAlt;
    case SDLK_F1: return Key::F1;
    default: return std::nullopt;
    }
}

} // namespace

Window::Window(const Options& options) : _setsViewSize(options.setsViewSize) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        throw std::runtime_error(std::string("no video: ") + SDL_GetError());
    // Without a display SDL falls back on drivers that show nothing: fine for pictures, not for a player.
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    // A driver named in SDL_VIDEODRIVER counts as asked for, so even a visible window may then use
    // one that shows nothing.
    if (!options.hidden && !std::getenv("SDL_VIDEODRIVER") && (driver == "offscreen" || driver == "dummy")) {
        // The destructor doesn't run when a constructor throws, so the subsystem is closed by
        // hand.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw std::runtime_error("there is no display to show the game on");
    }
    // EGL reaches an ES context both on a display and on the offscreen driver.
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    // Either hint left on would let SDL report one touch or click a second time as the other kind.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    // The scene is drawn in the renderer's own target and copied here, so the window needs no
    // depth buffer.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.hidden)
        flags |= SDL_WINDOW_HIDDEN;
    _window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               options.width, options.height, flags);
    if (!_window)
        throw std::runtime_error(std::string("no window: ") + SDL_GetError());
    _context = SDL_GL_CreateContext(_window);
    if (!_context) {
        // Copied before the window is destroyed, since a later SDL call may replace the error
        // text.
        const std::string error = SDL_GetError();
        SDL_DestroyWindow(_window);
        throw std::runtime_error("no OpenGL ES 3 context: " + error);
    }
    try {
        _renderer = std::make_unique<Renderer>();
    } catch (...) {
        SDL_GL_DeleteContext(_context);
        SDL_DestroyWindow(_window);
        throw;
    }
    _vsync = SDL_GL_SetSwapInterval(1) == 0;
    // Both ticks start here, so the first frame is measured from the end of construction and not
    // from the counter's zero.
    _lastTick = _frameStart = SDL_GetPerformanceCounter();
    UpdateView();
}

Window::~Window() {
    // The renderer needs its context alive while it is destroyed. Left to the member's own
    // destructor, it would go only after this body had deleted the context.
    _renderer.reset();
    SDL_GL_DeleteContext(_context);
    SDL_DestroyWindow(_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// The height is always filled and only the sides get bars. A 1920x1080 drawable gives a width of
// 608 (607.5 rounded) at x 656; 540x1200 would allow 675, so the view keeps all 540 at x 0. An
// empty drawable still gives at least one pixel each way.
Renderer::Viewport Window::Letterbox(int drawableWidth, int drawableHeight) {
    if (drawableWidth <= 0 || drawableHeight <= 0)
        return {0, 0, std::max(drawableWidth, 1), std::max(drawableHeight, 1)};
    const int width = std::min(drawableWidth, static_cast<int>(std::lround(drawableHeight * MaxAspect)));
    return {(drawableWidth - width) / 2, 0, width, drawableHeight};
}

// Run at construction and on each size change, since pointer conversion and drawing read the sizes
// stored here.
void Window::UpdateView() {
    SDL_GL_GetDrawableSize(_window, &_drawableWidth, &_drawableHeight);
    _viewport = Letterbox(_drawableWidth, _drawableHeight);
    if (_setsViewSize)
        View::SetSize({static_cast<float>(_viewport.width), static_cast<float>(_viewport.height)});
}

// With the view at x 656 in a 1920x1080 drawable, the point (700, 100) becomes (44, 980). Points
// over the bars come out negative or beyond the view's width; they aren't clamped.
Vec2 Window::ToView(float drawableX, float drawableY) const {
    // SDL counts rows from the top; the game's view from its bottom left corner.
    return {drawableX - static_cast<float>(_viewport.x),
            static_cast<float>(_drawableHeight) - drawableY - static_cast<float>(_viewport.y)};
}

// Gives -1 for an unknown finger unless `create` is set. Numbers start at 1 because the mouse
// holds 0, and a freed one is used again: with 1 and 3 down, the next finger gets 2.
int Window::FingerFor(long long sdlFinger, bool create) {
    if (const auto found = _fingers.find(sdlFinger); found != _fingers.end())
        return found->second;
    if (!create)
        return -1;
    // The smallest number that no finger down now has.
    int id = 1;
    while (
        std::any_of(_fingers.begin(), _fingers.end(), [id](const auto& entry) { return entry.second == id; }))
        ++id;
    _fingers[sdlFinger] = id;
    return id;
}

// A quit event doesn't end the loop: the events behind it are still handled before false is
// returned.
bool Window::PumpEvents() {
    bool running = true;
    SDL_Event event;
    int windowWidth = 1, windowHeight = 1;
    SDL_GetWindowSize(_window, &windowWidth, &windowHeight);
    // Mouse positions come in screen points, which a high-density drawable has more pixels for.
    const float pointScale =
        static_cast<float>(_drawableWidth) / static_cast<float>(std::max(windowWidth, 1));
    // With 1080 pixels over 540 points the scale is 2, so a mouse x of 100 is drawable x 200.
    const auto mouse = [&](int x, int y) { return ToView(x * pointScale, y * pointScale); };
    // SDL gives window touches as fractions from 0 to 1, so they are scaled by the drawable's size
    // and need no point scale.
    const auto finger = [&](const SDL_TouchFingerEvent& touch) {
        return ToView(touch.x * static_cast<float>(_drawableWidth),
                      touch.y * static_cast<float>(_drawableHeight));
    };
    // Tested only when a touch begins; one that began inside is followed wherever it goes.
    const auto inView = [&](Vec2 p) {
        return p.x >= 0 && p.y >= 0 && p.x <= static_cast<float>(_viewport.width) &&
               p.y <= static_cast<float>(_viewport.height);
    };
    while (SDL_PollEvent(&event)) {
        switch (event.type) {
        case SDL_QUIT: running = false; break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
                UpdateView();
            else if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED)
                Device::focusChanged.RaiseGuarded(true);
            else if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                // The releases may never arrive once focus is gone, so the game's touches are
                // cancelled. Forgetting the button and fingers here makes any late move or release
                // count for nothing, and a new press starts afresh.
                Input::QueueCancelTouches();
                _mouseDown = false;
                _fingers.clear();
                Device::focusChanged.RaiseGuarded(false);
            }
            break;
        case SDL_APP_LOWMEMORY: Device::lowMemory.RaiseGuarded(); break;
        case SDL_MOUSEBUTTONDOWN:
            // A press on the black bars leaves `_mouseDown` false, which also drops the moves and
            // the release that follow it.
            if (event.button.button == SDL_BUTTON_LEFT && event.button.which != SDL_TOUCH_MOUSEID &&
                inView(mouse(event.button.x, event.button.y))) {
                _mouseDown = true;
                Input::QueueTouchDown(0, mouse(event.button.x, event.button.y));
            }
            break;
        case SDL_MOUSEMOTION:
            if (_mouseDown && event.motion.which != SDL_TOUCH_MOUSEID)
                Input::QueueTouchMove(0, mouse(event.motion.x, event.motion.y));
            break;
        case SDL_MOUSEBUTTONUP:
            // The position isn't tested, so a release over the bars still ends the touch.
            if (event.button.button == SDL_BUTTON_LEFT && _mouseDown &&
                event.button.which != SDL_TOUCH_MOUSEID) {
                _mouseDown = false;
                Input::QueueTouchUp(0, mouse(event.button.x, event.button.y));
            }
            break;
        case SDL_FINGERDOWN:
            if (inView(finger(event.tfinger)))
                Input::QueueTouchDown(FingerFor(event.tfinger.fingerId, true), finger(event.tfinger));
            break;
        case SDL_FINGERMOTION:
            // A finger that went down outside the view has no number, and looking it up without
            // `create` keeps it that way.
            if (const int id = FingerFor(event.tfinger.fingerId, false); id > 0)
                Input::QueueTouchMove(id, finger(event.tfinger));
            break;
        case SDL_FINGERUP:
            if (const int id = FingerFor(event.tfinger.fingerId, false); id > 0) {
                Input::QueueTouchUp(id, finger(event.tfinger));
                // Erased only after the release is queued under its number, which the next finger
                // may then take.
                _fingers.erase(event.tfinger.fingerId);
            }
            break;
        case SDL_KEYDOWN:
            // Back, backspace and enter are handled as keys because SDL's text events don't carry
            // them.
            if (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_AC_BACK)
                Input::QueueBack();
            else if (event.key.keysym.sym == SDLK_BACKSPACE)
                Input::QueueText("\b");
            else if (event.key.keysym.sym == SDLK_RETURN || event.key.keysym.sym == SDLK_KP_ENTER)
                Input::QueueText("\n");
            else if (const std::optional<Key> key = DeveloperKey(event.key.keysym.sym);
                     key && !event.key.repeat)
                Input::QueueKeyDown(*key);
            break;
        case SDL_KEYUP:
            if (const std::optional<Key> key = DeveloperKey(event.key.keysym.sym))
                Input::QueueKeyUp(*key);
            break;
        case SDL_TEXTINPUT: Input::QueueText(event.text.text); break;
        default: break;
        }
    }
    return running;
}

void Window::Present(const DrawList& list) {
    _renderer->Draw(list, 0, _drawableWidth, _drawableHeight, _viewport);
    SDL_GL_SwapWindow(_window);
    // Vsync may run faster than the game wants, or not at all: the rest of the frame is slept away.
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    // At least 1, so that a target rate of zero or less can't divide by zero or give a negative
    // frame.
    const double frame = 1.0 / std::max(1, Engine::targetFrameRate);
    const double spent = static_cast<double>(SDL_GetPerformanceCounter() - _frameStart) / frequency;
    // At 60 frames a second a frame is 16.67 ms: after 10 ms of work 6.67 are left, and the cast
    // makes that a delay of 6. A remainder of a millisecond or less isn't slept.
    if (spent < frame - 0.001)
        SDL_Delay(static_cast<Uint32>((frame - spent) * 1000));
    // Taken after the wait, so the next measurement covers events, game, drawing and swap, but not
    // this sleep.
    _frameStart = SDL_GetPerformanceCounter();
}

// Keeps its own tick apart from Present's, so the time it returns includes the sleep. Each call
// starts the next measurement, so a second call in one frame would split that frame's time.
float Window::TakeFrameTime() {
    const unsigned long long now = SDL_GetPerformanceCounter();
    const double seconds =
        static_cast<double>(now - _lastTick) / static_cast<double>(SDL_GetPerformanceFrequency());
    _lastTick = now;
    return static_cast<float>(seconds);
}

bool Window::SavePng(const DrawList& list, int width, int height, const std::string& path) {
    if (width <= 0 || height <= 0) {
        Log::Error("A picture of {}x{} pixels can't be drawn", width, height);
        return false;
    }
    // The surface made below points into this buffer without copying it, so the pixels must live
    // until the surface is freed. Rows are tightly packed, hence a pitch of `width * 4`.
    std::vector<std::uint8_t> pixels = _renderer->DrawToPixels(list, width, height, Letterbox(width, height));
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), width, height, 32, width * 4,
                                                              SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        Log::Error("No surface for {}: {}", path, SDL_GetError());
        return false;
    }
    const bool saved = IMG_SavePNG(surface, path.c_str()) == 0;
    if (!saved)
        Log::Error("Couldn't write {}: {}", path, IMG_GetError());
    SDL_FreeSurface(surface);
    return saved;
}

} // namespace fortsack

namespace fortsack {

// Has to run before the video subsystem starts, as SDL reads the hint when it picks a driver.
void Window::PreferOffscreenWithoutDisplay() {
    if (!std::getenv("SDL_VIDEODRIVER") && !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY"))
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
}

bool SaveScreenshot(const std::string& path, int width, int height) {
    // Kept for later calls, so the context is made once. If making it fails the pointer stays
    // null, and the next call tries again.
    static std::unique_ptr<Window> window;
    if (!window) {
        Window::PreferOffscreenWithoutDisplay();
        try {
            // The window's 64x64 doesn't limit the picture, which SavePng draws at its own size;
            // leaving the view size alone keeps the game's layout unchanged.
            window = std::make_unique<Window>(Window::Options{
                .title = "shot", .width = 64, .height = 64, .hidden = true, .setsViewSize = false});
        } catch (const std::exception& error) {
            Log::Error("No picture of {}: {}", path, error.what());
            return false;
        }
    }
    DrawList list;
    Graphics::BuildDrawList(list);
    return window->SavePng(list, width, height, path);
}

} // namespace fortsack
