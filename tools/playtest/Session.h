#pragma once

#include "Script.h"
#include "engine/core/Ref.h"
#include "engine/math/Math.h"
#include "sdk/SdkSettings.h"

#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <set>

namespace fortsack {
class VirtualDevice;
}

namespace fortsack {
class BattleZone;
class Button;
} // namespace fortsack

namespace fortsack::playtest {

/// What the command line sets.
struct Options {
    std::string dataDirectory;
    int width = 540;
    int height = 960;
    std::optional<std::uint64_t> seed;
    std::string logFile;
    std::string script;
};

/// A failed check: the run goes on no further and exits with 1.
class CheckFailed : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Runs the game on the virtual device, one script command at a time.
class Session {
public:
    explicit Session(Options options);
    ~Session();

    /// Runs the commands. Throws `ScriptError` for a bad command and `CheckFailed` for a failed check.
    void Run(const std::vector<Command>& commands);

    /// The state that `state`, `expect` and `until` read.
    Json State() const;
    /// The run's part of the state: its state, level, units, sections, screens and hash.
    void AddRunState(Json& state) const;
    /// Leaves the pre-level screens with a drag, as a player does, and checks that play began.
    void Start(const Command& command);
    /// Presses on through result screens, declining every offer, until a level waits to start.
    void Continue(const Command& command);
    /// Buys the upgrades that the screen showing offers, attack, defence and units in turn, until none can
    /// be pressed; nothing when no upgrade screen shows.
    void Buy(const Command& command);
    /// Gets to a level waiting to start as a player would, from wherever the game is: what covers the level
    /// is closed, a level in play is restarted, result screens are pressed through, anything else gets the
    /// back key.
    void Recover(const Command& command);
    /// Random taps, drags, two-finger strokes, button presses and back keys for that many seconds, the same
    /// ones for the same seed.
    void Monkey(float seconds);
    /// The way `solve` goes up each section: its stored route, or a straight line up the middle.
    enum class SolveWay { Route, Straight };
    /// Digs the stored routes of the level's sections, from the foot up, each stroke once the camera shows
    /// it, until the level is won or lost.
    void Solve(const Command& command, SolveWay way);
    /// Rebuilds the level that waits to start with the section in place of its own.
    void TrySection(const Command& command, const std::string& path);

private:
    void Execute(const Command& command);
    void RunFrame();
    /// Notes each soldier that has stepped into the final zone of the level being played, and each that stays
    /// in the sand.
    void WatchUnits();
    void RunSeconds(float seconds);
    void Boot();
    void Tap(float x, float y);
    void Drag(float x1, float y1, float x2, float y2, float seconds);
    /// A finger from one point of the track to another, in world units.
    void Dig(const Command& command, Vec2 from, Vec2 to, float seconds);
    /// A touch that moves along `at` from 0 to 1 over the seconds, a step a frame.
    void Stroke(const std::function<Vec2(float)>& at, float seconds);
    void Press(const Command& command);
    /// A developer's key: pressed and let go, or only `down` or `up`.
    void PressKey(const Command& command);
    /// Where the button with that id can be pressed now, in view pixels; none when it can't.
    static std::optional<Vec2> PressablePoint(std::string_view id);
    /// The `which`-th button of that id that shows, counted from 1 in drawing order, when it can be pressed.
    static std::optional<Vec2> PressablePoint(std::string_view id, int which);
    /// Where that button can be pressed now, in view pixels; none when it can't.
    static std::optional<Vec2> PressableCentre(const Button& button);
    /// Whether a finger coming down at that pixel would press the admin button.
    static bool LandsOnAdmin(Vec2 pixel);
    /// Where a chest of the open chest room that a held key can open is pressed; none without either.
    static std::optional<Vec2> ClosedChestPoint();
    /// Taps the button with that id where it can be pressed now; false, and nothing tapped, when it can't.
    bool TapIfPressable(std::string_view id);
    /// The powers panel is up.
    static bool ChoosingPower();
    void Check(const Command& command, bool waiting);
    void Shot(const std::string& file);
    /// Starts or stops drawing a frame every so many seconds.
    void Record(const Command& command);
    void SetClock(const Command& command);
    /// Puts a notification on the device as an earlier run left it there, and may open the game from it.
    void LeaveNotification(const Command& command);
    /// The SDK commands; false when the command is none of them.
    bool ExecuteSdk(const Command& command);

    Options _options;
    bool _booted = false;
    int _faultsAtStart = 0;
    int _currentLine = 0;
    std::map<std::string, Json> _preferences;
    /// Written to the data directory at boot: with scripts, every ad fills and the SDK logs.
    SdkSettings _sdk = PlaytestSdk();
    /// Leave the data directory's own SDK settings as they are, damaged or not.
    bool _storedSdk = false;
    static SdkSettings PlaytestSdk();
    VirtualDevice* _device = nullptr;
    /// The temporary data directory that the session made, and removes at the end.
    std::string _madeDirectory;
    /// Every event reported to the ad SDK in this session, which keeps only the latest itself, as an index
    /// into the distinct events: a long run repeats a few events many times, and the record stays small
    /// beside the heap that `state` reports. Any thread may report one.
    std::vector<std::uint32_t> _ads;
    std::vector<std::string> _adEvents;
    std::map<std::string, std::uint32_t, std::less<>> _adIndices;
    mutable std::mutex _adsLock;
    /// The soldiers, each in one life, that have reached the final zone of the level being played.
    std::set<std::pair<const void*, unsigned>> _arrived;
    Ref<BattleZone> _arrivalZone;
    /// The good soldiers of the level whose centre lies inside the sand, each in one life, with the frame
    /// at which it went in; and those of them that have stayed there longer than half a second.
    std::map<std::pair<const void*, unsigned>, int> _inSand;
    std::set<std::pair<const void*, unsigned>> _buried;
    /// Frames drawn to numbered files as the game runs, by `record`.
    struct Recording {
        std::string pattern;
        float every = 1;
        float sinceLast = 0;
        int taken = 0;
    };
    std::optional<Recording> _recording;
    /// Upgrades bought by `buy` in this run.
    int _bought = 0;
    /// The lowest live heap at the end of a frame since `state` last printed.
    std::size_t _lowestHeap = SIZE_MAX;
};

/// Compares the state at a pointer with a value. Throws `ScriptError` for an unknown operator.
bool Holds(const Json& actual, const std::string& op, const Json& expected, int line);

} // namespace fortsack::playtest
