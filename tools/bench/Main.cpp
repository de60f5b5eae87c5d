// bench [--window SECONDS] [--log FILE] [--only campaign|crowds|battle|stroke]...
//
// Runs the real game on the virtual device and prints one "name figure" line for each row of the game's
// speed budget; on standard error each figure stands beside its reach. Times are ratios to a floor measured
// in the same run: bare Box2D stepping as many packed discs of the soldier's radius, force and solver
// iterations. With --window it opens the game's real window instead, and prints the time to the first
// screen and the frame rate with 100 soldiers over that many seconds. --only runs only those sets of rows.

#include "Measures.h"
#include "Rows.h"
#include "Session.h"
#include "app/Game.h"
#include "app/quality/OptimizeFPS.h"
#include "engine/Engine.h"
#include "engine/audio/Audio.h"
#include "engine/core/Faults.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/device/Device.h"
#include "engine/render/Graphics.h"
#include "host/DesktopDevice.h"
#include "host/OpenAlOutput.h"
#include "host/Window.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fstream>

using namespace fortsack;
using namespace fortsack::bench;

namespace {

/// Started as the program loads, before main: the launch is timed from here.
const Stopwatch sinceLaunch;

/// Levels of the campaign: memory is read after half of them and after all, the live heap about a third,
/// two thirds and the end.
constexpr int CampaignLevels = 300;
/// Soldiers in the channel while the window's frame rate is measured.
constexpr int WindowSoldiers = 100;
/// Seconds that the first screen may take in the window before the bench gives up.
constexpr float LaunchPatience = 30;
/// What the window's frame rate aims at, at least.
constexpr double WindowFrameRate = 30;

void Print(const std::vector<Figure>& figures) {
    for (const Figure& figure : figures) {
        std::printf("%s %.4g\n", figure.name.c_str(), figure.value);
        const bool reached = figure.atLeast ? figure.value >= figure.reach : figure.value <= figure.reach;
        std::fprintf(stderr, "%-14s %10.4g   reach %s %-6g %s\n", figure.name.c_str(), figure.value,
                     figure.atLeast ? ">=" : "<=", figure.reach, reached ? "" : "MISSED");
    }
    std::fflush(stdout);
}

/// Whether the row set was asked for: all of them when none was named.
bool Wanted(const std::vector<std::string>& only, const std::string& rows) {
    return only.empty() || std::find(only.begin(), only.end(), rows) != only.end();
}

int OnVirtualDevice(const std::vector<std::string>& only) {
    playtest::Options options;
    options.seed = 1;
    playtest::Session session(options);
    session.Run(playtest::ParseScript("boot\n"));
    std::vector<Figure> figures;
    figures.push_back({"launch_seconds", sinceLaunch.Seconds(), 1});

    DrawList list;
    GameRows rows([&list] {
        // A frame of one fixed step, and its draw list, as the host builds it before drawing.
        Engine::RunFrame(Time::FixedDelta());
        Graphics::BuildDrawList(list);
    });
    const int faults = Faults::Count();
    // The campaign comes first, so that its peak is the game's own, not the crowds'.
    if (Wanted(only, "campaign"))
        rows.Campaign(CampaignLevels, figures);
    if (Wanted(only, "crowds"))
        rows.Crowds(figures);
    if (Wanted(only, "battle"))
        rows.Battle(figures);
    if (Wanted(only, "stroke"))
        rows.Stroke(figures);
    Print(figures);
    if (Faults::Count() > faults) {
        std::fprintf(stderr, "bench: %d faults, the last: %s\n", Faults::Count() - faults,
                     Faults::Last().c_str());
        return 1;
    }
    return 0;
}

int InWindow(float seconds) {
    Window window(Window::Options{});
    Device::Install(std::make_unique<DesktopDevice>());
    Audio::SetOutput(OpenAlOutput::Open());
    StartGame();
    DrawList list;
    const auto frame = [&] {
        Engine::RunFrame(window.TakeFrameTime());
        Graphics::BuildDrawList(list);
        window.Present(list);
    };
    while (!IsGameReady()) {
        if (!window.PumpEvents() || sinceLaunch.Seconds() > LaunchPatience)
            throw std::runtime_error("the first screen never took input");
        frame();
    }
    frame();
    std::vector<Figure> figures;
    figures.push_back({"launch_seconds", sinceLaunch.Seconds(), 1});

    GameRows rows(frame);
    rows.RebuildLevel(0);
    GameRows::StartLevel();
    rows.Play(1);
    GameRows::DigChannel();
    GameRows::FillChannel(WindowSoldiers);
    const auto frameRate = [&] {
        const Stopwatch watch;
        int frames = 0;
        while (watch.Seconds() < seconds && window.PumpEvents()) {
            frame();
            ++frames;
        }
        return frames / watch.Seconds();
    };
    figures.push_back({"window_fps", frameRate(), WindowFrameRate, true});
    // The rate that a slow device settles at: the game's watch on the frame rate steps down to low quality.
    if (OptimizeFPS* watch = OptimizeFPS::instance)
        watch->UpdateForQuality(OptimizeFPS::Quality::Low);
    figures.push_back({"window_fps_low", frameRate(), WindowFrameRate, true});
    Print(figures);
    Engine::Shutdown();
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    float windowSeconds = 0;
    std::ofstream log;
    std::vector<std::string> only;
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--window") && i + 1 < argc) {
            windowSeconds = static_cast<float>(std::atof(argv[++i]));
        } else if (!std::strcmp(argv[i], "--log") && i + 1 < argc) {
            log.open(argv[++i]);
        } else if (!std::strcmp(argv[i], "--only") && i + 1 < argc) {
            only.emplace_back(argv[++i]);
        } else {
            std::fprintf(
                stderr,
                "usage: bench [--window SECONDS] [--log FILE] [--only campaign|crowds|battle|stroke]...\n");
            return 2;
        }
    }
    // The game's log would drown the figures: it goes to the file, or nowhere.
    Log::SetSink([&log](LogLevel, std::string_view line) {
        if (log)
            log << line << '\n';
        else if (line.rfind("bench:", 0) == 0)
            std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
    });
    try {
        return windowSeconds > 0 ? InWindow(windowSeconds) : OnVirtualDevice(only);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "bench: %s\n", error.what());
        return 1;
    }
}
