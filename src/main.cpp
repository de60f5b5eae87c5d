#include "app/Game.h"
#include "engine/Engine.h"
#include "engine/core/Faults.h"
#include "engine/device/Device.h"
#include "engine/render/Graphics.h"
#include "host/DesktopDevice.h"
#include "host/Window.h"

#include <cstdio>

using namespace fortsack;

int main() {
    std::unique_ptr<Window> window;
    try {
        window = std::make_unique<Window>(Window::Options{});
    } catch (const std::exception& error) {
        std::fprintf(stderr, "Fortsack can't start: %s\n", error.what());
        return 1;
    }
    Device::Install(std::make_unique<DesktopDevice>());
    StartGame();

    DrawList list;
    while (window->PumpEvents()) {
        Engine::RunFrame(window->TakeFrameTime());
        Faults::Guard("drawing", [&] { Graphics::BuildDrawList(list); });
        window->Present(list);
    }
    Engine::Shutdown();
    return 0;
}
