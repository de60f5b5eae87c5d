#include "app/Game.h"
#include "engine/Engine.h"
#include "engine/audio/Audio.h"
#include "engine/core/Faults.h"
#include "engine/device/Device.h"
#include "engine/render/Graphics.h"
#include "host/DesktopDevice.h"
#include "host/OpenAlOutput.h"
#include "host/Window.h"

#include <cstdio>

using namespace fortsack;

int main() {
    try {
        Window window(Window::Options{});
        Device::Install(std::make_unique<DesktopDevice>());
        // Without a sound card this is null, and the game plays silently on the engine's clock.
        Audio::SetOutput(OpenAlOutput::Open());
        StartGame();

        DrawList list;
        while (window.PumpEvents()) {
            Engine::RunFrame(window.TakeFrameTime());
            // Broken content makes a fault, and the frame is still shown; a broken GPU ends the game below.
            Faults::Guard("drawing", [&] { Graphics::BuildDrawList(list); });
            window.Present(list);
        }
        Engine::Shutdown();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "Fortsack can't go on: %s\n", error.what());
        return 1;
    }
    return 0;
}
