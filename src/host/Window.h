#pragma once

#include "host/Renderer.h"

#include <map>
#include <memory>
#include <string>

struct SDL_Window;

namespace fortsack {

/// The game's window with its OpenGL ES 3 context: it turns the player's mouse, fingers and keys into
/// input, shows the portrait view centred when the window is wider, and paces frames.
class Window {
public:
    struct Options {
        std::string title = "Fortsack";
        /// In screen points; the drawable may have more pixels on a high-density screen.
        int width = 540;
        int height = 960;
        bool hidden = false;
        /// Whether the window's size is the game's view size (`View::SetSize`); a window only for pictures
        /// leaves it alone.
        bool setsViewSize = true;
    };

    /// Throws `std::runtime_error`, in one line, when no window or no usable context can be made.
    explicit Window(const Options& options);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /// Takes in the waiting events. False once the player has asked to quit.
    bool PumpEvents();
    /// Draws the list, shows it, and waits out the rest of the frame.
    void Present(const DrawList& list);
    /// Seconds since the last call, measured on the real clock.
    float TakeFrameTime();

    /// Draws the list as a window of that size shows it (a wider one letterboxed) and writes it to a PNG
    /// file. False, with a logged reason, when it can't.
    bool SavePng(const DrawList& list, int width, int height, const std::string& path);

    Renderer& GetRenderer() { return *_renderer; }

    /// Chooses SDL's offscreen driver when there is no display and no driver was asked for.
    static void PreferOffscreenWithoutDisplay();

    /// The width to height of the view: never wider than the portrait shape.
    static constexpr float MaxAspect = 9.f / 16;

    /// Where a view of at most `MaxAspect` lies, centred, in a drawable of the given size.
    static Renderer::Viewport Letterbox(int drawableWidth, int drawableHeight);

private:
    void UpdateView();
    Vec2 ToView(float drawableX, float drawableY) const;
    int FingerFor(long long sdlFinger, bool create);

    SDL_Window* _window = nullptr;
    void* _context = nullptr;
    std::unique_ptr<Renderer> _renderer;
    Renderer::Viewport _viewport;
    int _drawableWidth = 0, _drawableHeight = 0;
    bool _setsViewSize = true;
    bool _mouseDown = false;
    // SDL's finger ids, and the small numbers that the game sees for them; the mouse is finger 0.
    std::map<long long, int> _fingers;
    bool _vsync = false;
    unsigned long long _lastTick = 0;
    unsigned long long _frameStart = 0;
};

/// Draws this frame's draw list into a PNG file as a window of the given size shows it, through a hidden
/// window made on first use. False, with a logged reason, when it can't.
bool SaveScreenshot(const std::string& path, int width, int height);

} // namespace fortsack
