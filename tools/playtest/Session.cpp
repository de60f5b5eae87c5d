#include "Session.h"

#include "FaultyDisk.h"
#include "ads/AdsManager.h"
#include "ads/rewards/ChestRoomChests.h"
#include "ads/rewards/ChestRoomKeys.h"
#include "ads/rewards/ChestRoomView.h"
#include "app/Game.h"
#include "app/KvPlayerData.h"
#include "app/audio/SoundManager.h"
#include "engine/Engine.h"
#include "engine/audio/AudioGroup.h"
#include "engine/content/Content.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Faults.h"
#include "engine/core/Immortal.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/TypeName.h"
#include "engine/input/Input.h"
#include "engine/math/Random.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiGraphic.h"
#include "engine/ui/UiRect.h"
#include "flow/KvGameManager.h"
#include "flow/SurvivalScreen.h"
#include "flow/screens/MainMenuScreen.h"
#include "flow/screens/ViewScript.h"
#include "flow/upgrades/UpgradeScreen.h"
#include "framework/scene/Extensions.h"
#include "framework/scene/LayerNumber.h"
#include "framework/ui/UIFrame.h"
#include "framework/ui/UILayer.h"
#include "framework/ui/UIScreen.h"
#include "gameplay/crowd/battle/BattleZone.h"
#include "gameplay/crowd/unit/GuyController.h"
#include "gameplay/level/LevelManager.h"
#include "gameplay/level/PowerManager.h"
#include "gameplay/level/powers/MissionData.h"
#include "gameplay/level/powers/Power.h"
#include "gameplay/level/powers/PowerData.h"
#include "gameplay/level/powers/PowerView.h"
#include "gameplay/level/sand/Poly.h"
#include "gameplay/level/sections/Section.h"
#include "gameplay/level/sections/SectionRoute.h"
#include "host/VirtualDevice.h"
#include "host/Window.h"
#include "sdk/adsdk/AdSdk.h"
#include "sdk/publisher/PublisherSdk.h"
#include "services/localization/Localization.h"
#include "services/save/SaveManager.h"

#include <boost/describe/enum_to_string.hpp>
#include <fmt/format.h>
#include <malloc.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <random>

namespace fortsack::playtest {

namespace {

/// A time written as `clock` takes it, 2024-01-01T12:00:00 in UTC, as seconds since 1970; none when it isn't.
std::optional<double> ParseUtc(const Json& text) {
    std::tm parts{};
    int consumed = 0;
    if (!text.is_string() ||
        std::sscanf(text.get<std::string>().c_str(), "%d-%d-%dT%d:%d:%d%n", &parts.tm_year, &parts.tm_mon,
                    &parts.tm_mday, &parts.tm_hour, &parts.tm_min, &parts.tm_sec, &consumed) != 6 ||
        consumed != static_cast<int>(text.get<std::string>().size()))
        return std::nullopt;
    parts.tm_year -= 1900;
    parts.tm_mon -= 1;
    return static_cast<double>(timegm(&parts));
}

/// A time as `clock` takes it: 2024-01-01T12:00:00, UTC.
std::string FormatUtc(double seconds) {
    const std::time_t whole = static_cast<std::time_t>(seconds);
    std::tm parts{};
    gmtime_r(&whole, &parts);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &parts);
    return text;
}

// What the allocator has handed out and not had back: small blocks from its arenas and large ones mapped on
// their own. Its free lists and the arenas' slack are left out, so only what the game holds counts.
std::size_t LiveHeap() {
    const struct mallinfo2 heap = mallinfo2();
    return heap.uordblks + heap.hblkhd;
}

// Never destroyed: the preference writer may still be finishing when the session has ended.
FaultyDisk& DataDisk() {
    static Immortal<FaultyDisk> disk;
    return *disk;
}

constexpr float FrameSeconds = 1 / 60.f;
constexpr float PressPatience = 10;
constexpr float DefaultUntil = 60;
/// A soldier whose centre stays in the sand longer than this counts as buried.
constexpr float BuriedSeconds = 0.5f;
/// A solve that has neither won nor lost by then fails.
constexpr float SolvePatience = 120;
/// Routes are dug in strokes no longer than this (world units), so that each comes into view soon after
/// the channel below it lets the crowd and the camera move up.
constexpr float SolveStrokeLength = 3;
/// A finger's pace along a route, in seconds per world unit.
constexpr float SolveSecondsPerUnit = 0.1f;
/// A stroke starts only when both its ends show this far inside the view's edges, clear of the bars at
/// the top and bottom of the screen.
constexpr float SolveViewMargin = 0.1f;
/// Seconds that `start` waits before dragging again when its drag started nothing.
constexpr float StartRetry = 0.5f;
/// Seconds that `continue` lets pass after each tap.
constexpr float ContinuePause = 0.5f;
// How often `recover` tries a way on before it gives up, and how long it lets a back key act.
constexpr int RecoverTries = 12;
// The monkey's two-finger stroke, in frames, and the longest it rests between two acts.
constexpr int MonkeyStrokeFrames = 20;
constexpr float MonkeyRest = 0.6f;
/// The settings' way into the admin screen, which only testers' builds show.
constexpr std::string_view AdminButtonId = "admin";
constexpr float RecoverPause = 0.5f;
// The buttons that lead on from a result screen or an offer, the end chest's free choice among them.
constexpr std::string_view Onwards[] = {"decline", "close", "next", "retry", "chest-free", "ok"};
// The buttons that close what covers a level in play, the publisher's cards over the settings first.
constexpr std::string_view Closers[] = {"restoreClose", "privacyClose", "sdkDebugClose", "closePowers",
                                        "closeDebug",   "closeAdmin",   "closeSettings"};
// The powers panel that opens over the upgrade screen when a power has unlocked.
constexpr std::string_view ClosePowers = "closePowers";
// What a player does with a level that has gone wrong.
constexpr std::string_view Restart = "restart";
/// Seconds between two purchases of `buy`.
constexpr float BuyPause = 0.5f;
/// How finely a stroke that begins below the view is shortened to its visible part.
constexpr int SolveClipSteps = 20;

float Number(const Command& command, std::size_t index) {
    if (index >= command.words.size())
        throw ScriptError(command.line, command.name + " needs more values");
    const Json value = ParseWord(command.words[index]);
    if (!value.is_number())
        throw ScriptError(command.line, "expected a number, not " + command.words[index]);
    return value.get<float>();
}

void Expect(const Command& command, std::size_t words) {
    if (command.words.size() != words)
        throw ScriptError(command.line, command.name + " takes " + std::to_string(words) + " values");
}

// A float as the shortest decimal that reads back as it, so that 0.6 shows as 0.6.
template <class T>
Json ShortestJson(const T& value) {
    if constexpr (std::is_same_v<T, float>) {
        if (!std::isfinite(value))
            return nullptr;
        char digits[32];
        const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
        return Json::parse(std::string_view(digits, end - digits));
    } else {
        return value;
    }
}

bool HasText(const Json& actual, const std::string& text) {
    if (actual.is_string())
        return actual.get<std::string>().find(text) != std::string::npos;
    if (actual.is_array())
        for (const Json& element : actual)
            if (element.is_string() && element.get<std::string>().find(text) != std::string::npos)
                return true;
    return false;
}

} // namespace

bool Holds(const Json& actual, const std::string& op, const Json& expected, int line) {
    if (op == "==")
        return actual == expected;
    if (op == "!=")
        return actual != expected;
    if (op == "has" || op == "lacks") {
        if (!expected.is_string())
            throw ScriptError(line, op + " takes a string");
        return HasText(actual, expected.get<std::string>()) == (op == "has");
    }
    if (op == "<" || op == "<=" || op == ">" || op == ">=" || op == "~") {
        if (!expected.is_number())
            throw ScriptError(line, op + " takes a number");
        if (!actual.is_number())
            return false;
        const double a = actual.get<double>(), b = expected.get<double>();
        if (op == "<")
            return a < b;
        if (op == "<=")
            return a <= b;
        if (op == ">")
            return a > b;
        if (op == ">=")
            return a >= b;
        return std::abs(a - b) <= 0.001;
    }
    throw ScriptError(line, "no operator " + op);
}

Session::Session(Options options) : _options(std::move(options)) {
    _faultsAtStart = Faults::Count();
    std::string directory = _options.dataDirectory;
    if (directory.empty()) {
        std::string pattern = (std::filesystem::temp_directory_path() / "playtest-XXXXXX").string();
        if (!mkdtemp(pattern.data()))
            throw std::runtime_error("can't make a data directory in " + pattern);
        directory = _madeDirectory = pattern;
    }
    std::filesystem::create_directories(directory);
    if (directory.back() != '/')
        directory += '/';
    auto device = std::make_unique<VirtualDevice>(directory);
    _device = device.get();
    _device->UseDisk(DataDisk());
    // A script plays a tester's build, with the developer's controls in reach.
    _device->SetDebugBuild(true);
    Device::Install(std::move(device));
    AdSdk::reported.Add([this](const std::string& event) {
        const std::lock_guard guard(_adsLock);
        const auto [found, added] =
            _adIndices.try_emplace(event, static_cast<std::uint32_t>(_adEvents.size()));
        if (added)
            _adEvents.push_back(event);
        _ads.push_back(found->second);
    });
}

Session::~Session() {
    if (_booted)
        Engine::Shutdown();
    AdSdk::reported.Clear();
    if (!_madeDirectory.empty()) {
        std::error_code ignored;
        std::filesystem::remove_all(_madeDirectory, ignored);
    }
}

void Session::Run(const std::vector<Command>& commands) {
    for (const Command& command : commands) {
        _currentLine = command.line;
        if (command.name == "repeat") {
            for (int i = 0; i < command.count; ++i)
                Run(command.body);
            continue;
        }
        Execute(command);
    }
}

void Session::RunFrame() {
    Engine::RunFrame(FrameSeconds);
    if (_recording && (_recording->sinceLast += FrameSeconds) >= _recording->every) {
        _recording->sinceLast = 0;
        Shot(fmt::format(fmt::runtime(_recording->pattern), fmt::format("{:03}", _recording->taken++)));
    }
    WatchUnits();
    _lowestHeap = std::min(_lowestHeap, LiveHeap());
    if (Faults::Count() > _faultsAtStart)
        throw CheckFailed("line " + std::to_string(_currentLine) + ": a fault: " + Faults::Last());
}

void Session::RunSeconds(float seconds) {
    const int frames = static_cast<int>(std::lround(seconds / FrameSeconds));
    for (int i = 0; i < frames; ++i)
        RunFrame();
}

void Session::Execute(const Command& command) {
    const std::string& name = command.name;
    const bool beforeBootOnly = name == "pref" || name == "language" || name == "boot" || name == "cohort" ||
                                name == "remote" || name == "channel" || name == "disk" || name == "sdk" ||
                                name == "splash" || name == "notification";
    const bool anyTime = name == "clock" || name == "online" || name == "ads";
    if (beforeBootOnly && _booted)
        throw ScriptError(command.line, name + " comes before boot");
    const bool afterBootOnly = !beforeBootOnly && !anyTime;
    if (afterBootOnly && !_booted)
        throw ScriptError(command.line, name + " comes after boot");

    if (ExecuteSdk(command))
        return;
    if (name == "pref") {
        Expect(command, 2);
        const Json value = ParseWord(command.words[1]);
        if (!value.is_number() && !value.is_string())
            throw ScriptError(command.line, "a preference is a number or a string");
        // A key may be written as a JSON string, quotes and all.
        const Json key =
            command.words[0].starts_with('"') ? ParseWord(command.words[0]) : Json(command.words[0]);
        if (!key.is_string())
            throw ScriptError(command.line, "a preference's key is a name");
        _preferences[key.get<std::string>()] = value;
    } else if (name == "language") {
        Expect(command, 1);
        const Json language = ParseWord(command.words[0]);
        if (!language.is_string())
            throw ScriptError(command.line, "a language is a code like zh");
        _device->SetLanguage(language.get<std::string>());
    } else if (name == "clock") {
        SetClock(command);
    } else if (name == "online") {
        Expect(command, 1);
        const Json online = ParseWord(command.words[0]);
        if (!online.is_boolean())
            throw ScriptError(command.line, "online is true or false");
        _device->SetReachable(online.get<bool>());
    } else if (name == "disk") {
        Expect(command, 2);
        static const std::map<std::string, FaultyDisk::Fault> faults = {{"fail", FaultyDisk::Fault::Fail},
                                                                        {"cut", FaultyDisk::Fault::Cut}};
        const auto fault = faults.find(command.words[0]);
        const Json at = ParseWord(command.words[1]);
        if (fault == faults.end() || !at.is_number_integer() || at.get<int>() < 0)
            throw ScriptError(command.line, "disk takes fail or cut, and the index of a changing call");
        DataDisk().Arm(fault->second, at.get<int>());
    } else if (name == "notification") {
        LeaveNotification(command);
    } else if (name == "boot") {
        Expect(command, 0);
        Boot();
    } else if (name == "wait") {
        Expect(command, 1);
        RunSeconds(Number(command, 0));
    } else if (name == "tap") {
        Expect(command, 2);
        Tap(Number(command, 0), Number(command, 1));
    } else if (name == "dig") {
        Expect(command, 5);
        Dig(command, {Number(command, 0), Number(command, 1)}, {Number(command, 2), Number(command, 3)},
            Number(command, 4));
    } else if (name == "drag") {
        Expect(command, 5);
        Drag(Number(command, 0), Number(command, 1), Number(command, 2), Number(command, 3),
             Number(command, 4));
    } else if (name == "press") {
        if (command.words.empty() || command.words.size() > 2)
            throw ScriptError(command.line, "press takes a button's id, and which of those buttons from 1");
        Press(command);
    } else if (name == "back") {
        Expect(command, 0);
        Input::QueueBack();
        RunFrame();
    } else if (name == "key") {
        PressKey(command);
    } else if (name == "type") {
        Input::QueueText(command.rest);
        RunFrame();
    } else if (name == "focus") {
        Expect(command, 1);
        const Json focused = ParseWord(command.words[0]);
        if (!focused.is_boolean())
            throw ScriptError(command.line, "focus is true or false");
        // As the window reports it when the player leaves the game and comes back.
        Device::focusChanged.RaiseGuarded(focused.get<bool>());
        RunFrame();
    } else if (name == "start") {
        Expect(command, 0);
        Start(command);
    } else if (name == "continue") {
        Expect(command, 0);
        Continue(command);
    } else if (name == "monkey") {
        Expect(command, 1);
        Monkey(Number(command, 0));
    } else if (name == "recover") {
        Expect(command, 0);
        Recover(command);
    } else if (name == "buy") {
        Expect(command, 0);
        Buy(command);
    } else if (name == "solve") {
        if (command.words.size() > 1 || (command.words.size() == 1 && command.words[0] != "straight"))
            throw ScriptError(command.line, "solve takes nothing, or straight");
        Solve(command, command.words.size() == 1 ? SolveWay::Straight : SolveWay::Route);
    } else if (name == "section") {
        Expect(command, 1);
        TrySection(command, ParseWord(command.words[0]).get<std::string>());
    } else if (name == "expect" || name == "until") {
        Check(command, name == "until");
    } else if (name == "state") {
        Expect(command, 0);
        std::printf("%s\n", State().dump().c_str());
        _lowestHeap = SIZE_MAX;
    } else if (name == "shot") {
        Expect(command, 1);
        Shot(ParseWord(command.words[0]).get<std::string>());
    } else if (name == "record") {
        Record(command);
    } else {
        throw ScriptError(command.line, "no command " + name);
    }
}

void Session::Tap(float x, float y) {
    const Vec2 at = Vec2(x, y) * View::Size();
    Input::QueueTouchDown(0, at);
    RunFrame();
    Input::QueueTouchUp(0, at);
    RunFrame();
}

void Session::Drag(float x1, float y1, float x2, float y2, float seconds) {
    const Vec2 from = Vec2(x1, y1) * View::Size(), to = Vec2(x2, y2) * View::Size();
    Stroke([&](float t) { return Mix(from, to, t); }, seconds);
}

void Session::Dig(const Command& command, Vec2 from, Vec2 to, float seconds) {
    // The camera may follow the crowd during the stroke: each frame the finger is where the track point
    // shows now.
    const auto onScreen = [&](float t) {
        const Camera* camera = Camera::Main();
        if (!camera)
            throw ScriptError(command.line, "dig needs a camera that shows the track");
        // The finger is aimed at the top of the sand, which is where the game meets its ray.
        const Vec3 viewport = camera->WorldToViewportPoint(Vec3(Mix(from, to, t), Poly::topZ));
        return Vec2(viewport) * View::Size();
    };
    Stroke(onScreen, seconds);
}

void Session::Stroke(const std::function<Vec2(float)>& at, float seconds) {
    const int frames = std::max(1, static_cast<int>(std::lround(seconds / FrameSeconds)));
    Input::QueueTouchDown(0, at(0));
    RunFrame();
    for (int i = 1; i <= frames; ++i) {
        Input::QueueTouchMove(0, at(static_cast<float>(i) / frames));
        RunFrame();
    }
    Input::QueueTouchUp(0, at(1));
    RunFrame();
}

void Session::Check(const Command& command, bool waiting) {
    if (command.words.size() != 3 && !(waiting && command.words.size() == 4))
        throw ScriptError(command.line, command.name + " takes a pointer, an operator and a value");
    Json::json_pointer pointer;
    try {
        pointer = Json::json_pointer(command.words[0]);
    } catch (const std::exception& error) {
        throw ScriptError(command.line, "bad pointer " + command.words[0] + ": " + error.what());
    }
    const std::string& op = command.words[1];
    const Json expected = ParseWord(command.words[2]);
    const float patience = command.words.size() == 4 ? Number(command, 3) : DefaultUntil;

    const auto read = [&] {
        const Json state = State();
        return state.contains(pointer) ? state.at(pointer) : Json();
    };
    for (int frame = 0;; ++frame) {
        const Json actual = read();
        if (Holds(actual, op, expected, command.line))
            return;
        if (!waiting || frame * FrameSeconds >= patience)
            throw CheckFailed("line " + std::to_string(command.line) + ": expected " + command.words[0] +
                              " " + op + " " + expected.dump() +
                              (waiting ? " within " + std::to_string(patience) + " s" : "") + ", but it is " +
                              actual.dump());
        RunFrame();
    }
}

Json Session::State() const {
    Json state;
    state["frame"] = Time::Frame();
    Ui::LayOut();
    Json& buttons = state["buttons"] = Json::array();
    for (Button* button : Ui::VisibleButtons())
        buttons.push_back(button->Id());
    state["texts"] = Ui::VisibleTexts();
    Json& prefs = state["prefs"] = Json::object();
    if (_booted)
        for (const auto& [key, value] : Preferences::All())
            std::visit([&prefs, &key](const auto& held) { prefs[key] = ShortestJson(held); }, value);
    {
        const std::lock_guard guard(_adsLock);
        Json& ads = state["ads"] = Json::array();
        for (const std::uint32_t index : _ads)
            ads.push_back(_adEvents[index]);
    }
    Json& saves = state["saves"] = Json::object();
    for (Scene* scene : Scenes::All())
        for (const SaveManager* manager : scene->Root().AllInChildren<SaveManager>())
            for (const auto& [key, text] : manager->Records())
                saves[key] = Json::parse(text);
    const SoundManager* sound = SoundManager::Instance();
    state["language"] = Localization::LanguageCode();
    state["music"] = boost::describe::enum_to_string(sound ? sound->State() : MusicState::off, "off");
    const std::shared_ptr<AudioGroup> master = _booted ? Content::Find<AudioGroup>("Mixer/Master") : nullptr;
    state["volume"] = master ? master->Volume() : 1.f;
    state["faults"] = Faults::Count() - _faultsAtStart;
    state["disk"] = DataDisk().Calls();
    state["heap"] = LiveHeap();
    state["heapLow"] = std::min(_lowestHeap, LiveHeap());
    state["paused"] = AdsManager::IsGamePausedForAds || Time::Scale() == 0;
    state["reports"] = PublisherSdk::GameReports();
    state["haptics"] = _device ? _device->Haptics().size() : 0;
    Json& notifications = state["notifications"] = Json::array();
    if (_device)
        for (const Notification& notification : _device->Notifications())
            notifications.push_back({{"id", notification.id},
                                     {"title", notification.title},
                                     {"text", notification.text},
                                     {"time", FormatUtc(notification.time)}});
    Json& channels = state["channels"] = Json::array();
    if (_device)
        for (const NotificationChannel& channel : _device->Channels())
            channels.push_back({{"id", channel.id},
                                {"name", channel.name},
                                {"description", channel.description},
                                {"importance", EnumName(channel.importance)},
                                {"bypassDnd", channel.canBypassDnd},
                                {"badge", channel.canShowBadge},
                                {"lights", channel.enableLights},
                                {"vibration", channel.enableVibration},
                                {"lockScreen", EnumName(channel.lockScreenVisibility)}});
    AddRunState(state);
    return state;
}

} // namespace fortsack::playtest

namespace fortsack::playtest {

void Session::Boot() {
    // The game sees the view that a window of this size shows: a wider one is letterboxed.
    const Renderer::Viewport view = Window::Letterbox(_options.width, _options.height);
    View::SetSize({static_cast<float>(view.width), static_cast<float>(view.height)});
    if (_options.seed) {
        Random::Seed(*_options.seed);
        // The picks that needn't repeat in the game (a fighter's next target) must here, or a seeded run
        // of a level with a fight differs from the last.
        ListExtensions::ClockSeeded() = RandomGenerator(*_options.seed);
    }
    for (const auto& [key, value] : _preferences) {
        if (value.is_string())
            Preferences::SetString(key, value.get<std::string>());
        else if (value.is_number_integer())
            Preferences::SetInt(key, value.get<int>());
        else
            Preferences::SetFloat(key, value.get<float>());
    }
    Preferences::Flush();
    if (!_storedSdk)
        std::ofstream(_device->DataDirectory() + SdkSettings::FileName) << _sdk.Write();
    StartGame();
    _booted = true;
    for (float waited = 0; !IsGameReady(); waited += FrameSeconds) {
        if (waited > PressPatience)
            throw CheckFailed("boot: the first screen never took input");
        RunFrame();
    }
    RunFrame();
}

} // namespace fortsack::playtest

namespace fortsack::playtest {

void Session::SetClock(const Command& command) {
    Expect(command, 1);
    const std::optional<double> time = ParseUtc(ParseWord(command.words[0]));
    if (!time)
        throw ScriptError(command.line, "a clock is written like 2024-01-01T12:00:00");
    _device->SetUtcNow(*time);
    _device->SetUtcOffset(0);
}

void Session::LeaveNotification(const Command& command) {
    const Json fields = ParseWord(command.rest);
    const auto problem = [&command] {
        return ScriptError(command.line, "a notification is an object with an id, a time like "
                                         "2024-01-01T12:00:00, and maybe a title, a text and opened");
    };
    if (!fields.is_object())
        throw problem();
    const auto text = [&fields](const char* name) {
        const auto field = fields.find(name);
        return field != fields.end() && field->is_string() ? std::optional(field->get<std::string>())
                                                           : std::nullopt;
    };
    const std::optional<std::string> id = text("id");
    const std::optional<double> time = ParseUtc(fields.value("time", Json()));
    const Json opened = fields.value("opened", Json(false));
    if (!id || !time || !opened.is_boolean())
        throw problem();
    const Notification notification{*id, *id, text("title").value_or(""), text("text").value_or(""), *time};
    _device->Schedule(notification);
    if (opened.get<bool>())
        _device->SetLaunchNotification(notification);
}

std::optional<Vec2> Session::PressablePoint(std::string_view id) {
    Ui::LayOut();
    for (Button* button : Ui::VisibleButtons())
        if (button->Id() == id)
            if (std::optional<Vec2> centre = PressableCentre(*button))
                return centre;
    return std::nullopt;
}

std::optional<Vec2> Session::PressablePoint(std::string_view id, int which) {
    Ui::LayOut();
    int seen = 0;
    for (Button* button : Ui::VisibleButtons())
        if (button->Id() == id && ++seen == which)
            return PressableCentre(*button);
    return std::nullopt;
}

std::optional<Vec2> Session::PressableCentre(const Button& button) {
    // Pressable means seen, enabled, and not covered where the finger lands.
    if (!button.IsInteractable() || !button.GetNode().IsActiveInHierarchy())
        return std::nullopt;
    const Vec2 centre = button.GetNode().Get<UiRect>().PixelRect().Center();
    const std::vector<UiGraphic*> hits = Ui::Raycast(centre);
    if (hits.empty() || !hits.front()->GetNode().IsWithin(button.GetNode()))
        return std::nullopt;
    return centre;
}

std::optional<Vec2> Session::ClosedChestPoint() {
    Ui::LayOut();
    for (Scene* scene : Scenes::All())
        for (const ChestRoom::ChestRoomView* room : scene->Root().AllInChildren<ChestRoom::ChestRoomView>()) {
            const ChestRoom::KeyArea* keys = room->Keys();
            const ChestRoom::ChestArea* chests = room->Chests();
            if (!keys || !keys->IsAKeyAvailable() || !chests)
                continue;
            for (const Ref<ChestRoom::Chest>& chest : chests->Chests())
                if (chest && !chest->isOpen)
                    if (const Button* button = chest->GetNode().FindInChildren<Button>())
                        if (std::optional<Vec2> centre = PressableCentre(*button))
                            return centre;
        }
    return std::nullopt;
}

void Session::Press(const Command& command) {
    const std::string id = ParseWord(command.words[0]).is_string()
                               ? ParseWord(command.words[0]).get<std::string>()
                               : command.words[0];
    const int which = command.words.size() == 2 ? static_cast<int>(Number(command, 1)) : 0;
    if (command.words.size() == 2 && which < 1)
        throw ScriptError(command.line, "buttons of one id are counted from 1");
    for (float waited = 0;; waited += FrameSeconds) {
        if (const std::optional<Vec2> centre = which > 0 ? PressablePoint(id, which) : PressablePoint(id)) {
            const Vec2 at = *centre / View::Size();
            Tap(at.x, at.y);
            return;
        }
        if (waited >= PressPatience)
            throw CheckFailed("line " + std::to_string(command.line) + ": no button \"" + id +
                              "\" could be pressed within " +
                              std::to_string(static_cast<int>(PressPatience)) +
                              " s; these show: " + State()["buttons"].dump());
        RunFrame();
    }
}

void Session::PressKey(const Command& command) {
    if (command.words.empty() || command.words.size() > 2)
        throw ScriptError(command.line, "key takes a key's name, and down or up");
    const std::string& word = command.words[0];
    Key key{};
    if (word == "alt")
        key = Key::LeftAlt;
    else if (word == "F1")
        key = Key::F1;
    else
        throw ScriptError(command.line, "the keys are alt and F1");
    const std::string way = command.words.size() == 2 ? command.words[1] : "";
    if (way != "" && way != "down" && way != "up")
        throw ScriptError(command.line, "a key goes down or up");
    if (way != "up")
        Input::QueueKeyDown(key);
    if (way != "down")
        Input::QueueKeyUp(key);
    RunFrame();
}

void Session::Record(const Command& command) {
    if (command.words == std::vector<std::string>{"off"}) {
        _recording.reset();
        return;
    }
    Expect(command, 2);
    const Json pattern = ParseWord(command.words[0]);
    if (!pattern.is_string() || pattern.get<std::string>().find("{}") == std::string::npos)
        throw ScriptError(command.line, "record takes a file name with {} for the number, and seconds");
    _recording = Recording{pattern.get<std::string>(), std::max(Number(command, 1), FrameSeconds)};
}

void Session::Shot(const std::string& file) {
    if (!SaveScreenshot(file, _options.width, _options.height))
        throw CheckFailed("line " + std::to_string(_currentLine) + ": shot: " + file + " couldn't be drawn");
}

} // namespace fortsack::playtest

namespace fortsack::playtest {

namespace {

/// A built level waits for the player's drag.
bool WaitsToStart() {
    const KvGameManager* run = KvGameManager::instance;
    return run && run->state == GameState::mainMenu;
}

/// Folds a number into a running FNV-1a hash, byte by byte.
void Fold(std::uint64_t& hash, float value) {
    std::uint32_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    for (int i = 0; i < 4; ++i) {
        hash ^= (bits >> (8 * i)) & 0xFF;
        hash *= 1099511628211ull;
    }
}

} // namespace

void Session::AddRunState(Json& state) const {
    const KvGameManager* run = KvGameManager::instance;
    if (!run)
        return;
    state["state"] = boost::describe::enum_to_string(run->state, "unknown");
    state["level"] = KvPlayerData::levelIndex();
    const LevelManager* level = LevelManager::instance;
    state["good"] = level ? level->goodGuys.size() : 0;
    state["arrived"] = _arrived.size();
    state["buried"] = _buried.size();
    state["bought"] = _bought;
    state["bad"] = level ? level->badGuys.size() : 0;
    state["sections"] = level ? Json(level->sectionNames) : Json::array();
    Json& screens = state["screens"] = Json::array();
    for (Scene* scene : Scenes::All())
        for (ViewScript* screen : scene->Root().AllInChildren<ViewScript>())
            if (screen->active)
                screens.push_back(TypeName(typeid(*screen)));
    // And the UI frame's screens that show: opening, open or closing.
    for (Scene* scene : Scenes::All())
        for (const UIFrame* frame : scene->Root().AllInChildren<UIFrame>())
            for (const UILayer* layer : frame->GetAllLayers())
                for (UIScreenBase* screen : layer->GetVisibleScreens())
                    screens.push_back(TypeName(typeid(*screen)));
    {
        // The survival run's own state: what the lobby's boosts have given it so far.
        Json& survival = state["survival"] = Json::object();
        survival["on"] = KvGameManager::isSurvival;
        survival["level"] = KvPlayerData::survivalLevel();
        survival["score"] = KvPlayerData::survivalScore;
        survival["attack"] = KvPlayerData::attackSurvival();
        survival["defense"] = KvPlayerData::defenseSurvival();
        survival["army"] = SurvivalScreen::armyLevel;
        survival["knight"] = SurvivalScreen::knightLevel;
        survival["power"] = EnumName(SurvivalScreen::power);
        survival["powerLevel"] = SurvivalScreen::powerLevel;
        survival["lives"] = SurvivalScreen::reviveLevel;
        survival["lifeUsed"] = SurvivalScreen::reviveUsed;
        survival["videoRevives"] = SurvivalScreen::reviveRVUsed;
        survival["shield"] = SurvivalScreen::shieldLevel;
        survival["shieldTime"] = SurvivalScreen::shieldTime;
        int shielded = 0;
        if (level)
            for (const Ref<GuyController>& unit : level->goodGuys)
                if (const GuyController* guy = unit; guy && guy->IsInvincible())
                    ++shielded;
        // Good units invincible now: a magic shield's sparkle, or a power's.
        survival["shielded"] = shielded;
    }
    if (const PowerManager* powers = PowerManager::Instance()) {
        Json& power = state["powers"] = Json::object();
        power["selected"] = EnumName(powers->Power());
        const Power* current = powers->CurrentPower();
        power["current"] = current ? EnumName(current->Data().powerType) : "none";
        power["attacks"] = current ? current->RemainingAttacks() : 0;
        power["didUnlock"] = powers->didUnlock;
        // The level's hero, while it lives: its element, size and strength.
        Json& hero = power["hero"] = nullptr;
        if (const GuyController* unit = level ? level->CurrentHero.Get() : nullptr; unit && !unit->IsDead())
            hero = {{"element", current ? EnumName(current->Data().powerType) : "none"},
                    {"scale", unit->GetNode().LocalScale().x},
                    {"health", unit->Health()},
                    {"maxHealth", unit->scaledMaxHealth},
                    {"attack", unit->attack},
                    {"y", unit->GetNode().Position().y}};
        Json& unlocked = power["unlocked"] = Json::array();
        // What the active missions have counted in memory, stored or not yet, by mission type.
        Json& counting = power["counting"] = Json::object();
        for (const std::shared_ptr<PowerData>& data : powers->AvailablePowers()) {
            if (data && !data->IsLocked())
                unlocked.push_back(EnumName(data->powerType));
            if (const MissionData* mission = data ? data->MissionToUnlock() : nullptr)
                counting[EnumName(mission->missionType)] = mission->InMemoryValue();
        }
    }
    std::uint64_t hash = 14695981039346656037ull;
    if (level)
        for (const auto* units : {&level->goodGuys, &level->badGuys})
            for (const Ref<GuyController>& unit : *units)
                if (const GuyController* guy = unit) {
                    const Vec3 at = guy->GetNode().Position();
                    Fold(hash, at.x);
                    Fold(hash, at.y);
                    Fold(hash, guy->Health());
                }
    state["hash"] = fmt::format("{:016x}", hash);
}

bool Session::ChoosingPower() {
    const PowerView* panel = PowerView::view;
    return panel && panel->active;
}

void Session::Start(const Command& command) {
    const auto upgrading = [] {
        const UpgradeScreen* upgrades = UpgradeScreen::view;
        return upgrades && upgrades->active;
    };
    const auto inMainMenu = [] {
        const MainMenuScreen* menu = MainMenuScreen::view;
        return menu && menu->active;
    };
    for (float waited = 0; !WaitsToStart() || upgrading() || inMainMenu(); waited += FrameSeconds) {
        if (waited >= PressPatience)
            throw CheckFailed("line " + std::to_string(command.line) + ": start: no level waits to start");
        // The upgrade screen before a level is left by its start button, and the old main menu by its
        // campaign button, as a player would.
        if (upgrading() || inMainMenu()) {
            // A player first closes the powers panel that a new power opened over the upgrade screen, once
            // what may cover it (an ad) has gone.
            if (ChoosingPower()) {
                if (TapIfPressable(ClosePowers))
                    RunSeconds(StartRetry);
                else
                    RunFrame();
                continue;
            }
            Command press = command;
            press.name = "press";
            press.words = {upgrading() ? "\"close\"" : "\"classic\""};
            Press(press);
            continue;
        }
        RunFrame();
    }
    // The player's own gesture: a drag up the middle of the start screen, made again while something
    // (an interstitial still closing) covers it.
    for (float waited = 0; KvGameManager::instance->state != GameState::game; waited += StartRetry) {
        if (waited >= PressPatience)
            throw CheckFailed("line " + std::to_string(command.line) + ": start: the level didn't start");
        Drag(0.5f, 0.35f, 0.5f, 0.55f, 0.2f);
        if (KvGameManager::instance->state != GameState::game)
            RunSeconds(StartRetry);
    }
}

void Session::Continue(const Command& command) {
    for (float waited = 0; !WaitsToStart(); waited += FrameSeconds) {
        if (waited >= DefaultUntil)
            throw CheckFailed("line " + std::to_string(command.line) + ": continue: no level came to wait");
        // The chest room's keys are spent before it is left, a chest at a time, as a player would.
        std::optional<Vec2> point = ClosedChestPoint();
        for (std::string_view onwards : Onwards)
            if (!point)
                point = PressablePoint(onwards);
        if (!point) {
            RunFrame();
            continue;
        }
        // A tap that a screen still coming in or already going ignores is simply made again.
        const Vec2 at = *point / View::Size();
        Tap(at.x, at.y);
        RunSeconds(ContinuePause);
        waited += ContinuePause;
    }
}

void Session::Monkey(float seconds) {
    // Its own generator, so that the game's draws stay those of the seed.
    std::mt19937 random(_options.seed.value_or(1));
    const auto unit = [&random] { return std::uniform_real_distribution<float>(0, 1)(random); };
    // A finger of the monkey never comes down on the admin button: a player's build has none.
    const auto somewhere = [&unit] {
        Vec2 at = Vec2(unit(), unit()) * View::Size();
        while (LandsOnAdmin(at))
            at = Vec2(unit(), unit()) * View::Size();
        return at;
    };
    const float start = Time::UnscaledNow();
    while (Time::UnscaledNow() - start < seconds) {
        const float pick = unit();
        if (pick < 0.3f) {
            const Vec2 at = somewhere() / View::Size();
            Log::Info("monkey: tap {:.3f} {:.3f}", at.x, at.y);
            Tap(at.x, at.y);
        } else if (pick < 0.6f) {
            const Vec2 from = somewhere(), to = somewhere();
            Log::Info("monkey: drag {:.3f} {:.3f} {:.3f} {:.3f}", from.x / View::Size().x,
                      from.y / View::Size().y, to.x / View::Size().x, to.y / View::Size().y);
            Stroke([&](float t) { return Mix(from, to, t); }, 0.1f + unit());
        } else if (pick < 0.7f) {
            // Two fingers at once, moving apart.
            const Vec2 a = somewhere(), b = somewhere(), way = somewhere() - View::Size() / 2.0f;
            Log::Info("monkey: two fingers from {:.3f} {:.3f} and {:.3f} {:.3f}", a.x / View::Size().x,
                      a.y / View::Size().y, b.x / View::Size().x, b.y / View::Size().y);
            Input::QueueTouchDown(0, a);
            Input::QueueTouchDown(1, b);
            RunFrame();
            for (int i = 1; i <= MonkeyStrokeFrames; ++i) {
                const float t = static_cast<float>(i) / MonkeyStrokeFrames;
                Input::QueueTouchMove(0, a + way * t);
                Input::QueueTouchMove(1, b - way * t);
                RunFrame();
            }
            Input::QueueTouchUp(0, a + way);
            Input::QueueTouchUp(1, b - way);
            RunFrame();
        } else if (pick < 0.93f) {
            Ui::LayOut();
            std::vector<Button*> buttons = Ui::VisibleButtons();
            // The monkey plays a player, whose build has no admin screen.
            std::erase_if(buttons, [](const Button* button) { return button->Id() == AdminButtonId; });
            if (!buttons.empty()) {
                const Button* button = buttons[random() % buttons.size()];
                // Said in the log, so that a run that ends badly can be turned into a short script. The id is
                // kept: the tap may take its button away.
                const std::string id(button->Id());
                if (TapIfPressable(id))
                    Log::Info("monkey: press {}", id);
            }
        } else {
            Log::Info("monkey: back");
            Input::QueueBack();
            RunFrame();
        }
        RunSeconds(unit() * MonkeyRest);
    }
}

bool Session::LandsOnAdmin(Vec2 pixel) {
    const std::vector<UiGraphic*> hits = Ui::Raycast(pixel);
    if (hits.empty())
        return false;
    // The touch goes to the nearest button at or above what it hits first.
    for (const Node* node = &hits.front()->GetNode(); node; node = node->Parent())
        if (const Button* button = node->Find<Button>())
            return button->Id() == AdminButtonId;
    return false;
}

bool Session::TapIfPressable(std::string_view id) {
    const std::optional<Vec2> point = PressablePoint(id);
    if (!point)
        return false;
    const Vec2 at = *point / View::Size();
    Tap(at.x, at.y);
    return true;
}

void Session::Recover(const Command& command) {
    const auto pressable = [](std::string_view id) { return PressablePoint(id).has_value(); };
    // Done when a level waits and nothing covers the screen it starts from.
    const auto covered = [&] { return std::ranges::any_of(Closers, pressable); };
    for (int tries = 0; !WaitsToStart() || covered(); ++tries) {
        const KvGameManager* run = KvGameManager::instance;
        if (tries == RecoverTries)
            throw CheckFailed("line " + std::to_string(command.line) +
                              ": recover: no level came to wait; the run is " +
                              (run ? boost::describe::enum_to_string(run->state, "unknown") : "gone"));
        if (std::ranges::any_of(Closers, [this](std::string_view id) { return TapIfPressable(id); }) ||
            (run && run->state == GameState::game && TapIfPressable(Restart))) {
            RunSeconds(RecoverPause);
        } else if (std::ranges::any_of(Onwards, pressable)) {
            Continue(command);
        } else {
            Input::QueueBack();
            RunSeconds(RecoverPause);
        }
    }
}

void Session::Buy(const Command& command) {
    static constexpr std::string_view Upgrades[] = {"attack", "defense", "guys"};
    for (bool bought = true; bought;) {
        bought = false;
        Ui::LayOut();
        for (std::string_view upgrade : Upgrades) {
            const std::vector<Button*> buttons = Ui::VisibleButtons();
            const bool offered = std::ranges::any_of(buttons, [upgrade](const Button* button) {
                return button->IsInteractable() && button->Id() == upgrade;
            });
            if (!offered)
                continue;
            // An upgrade that unlocks a power opens the powers panel over the buttons.
            Command press = command;
            press.name = "press";
            if (ChoosingPower()) {
                press.words = {"\"" + std::string(ClosePowers) + "\""};
                Press(press);
                RunSeconds(BuyPause);
            }
            press.words = {"\"" + std::string(upgrade) + "\""};
            Press(press);
            // The screen answers a purchase with a moment of its own before the next one counts.
            RunSeconds(BuyPause);
            ++_bought;
            bought = true;
        }
    }
}

namespace {

/// A section's route in world units, cut into strokes of at most `SolveStrokeLength`.
struct SolveLeg {
    std::string section;
    /// Where the section begins and ends up the track.
    float foot = 0, top = 0;
    std::vector<std::pair<Vec2, Vec2>> strokes;
};

std::vector<std::pair<Vec2, Vec2>> RouteStrokes(const Node& section, const std::vector<Vec2>& points) {
    std::vector<std::pair<Vec2, Vec2>> strokes;
    for (std::size_t i = 1; i < points.size(); ++i) {
        const Vec2 from = Vec2(section.ToWorld(Vec3(points[i - 1], 0)));
        const Vec2 to = Vec2(section.ToWorld(Vec3(points[i], 0)));
        const int pieces = std::max(1, static_cast<int>(std::ceil(Length(to - from) / SolveStrokeLength)));
        for (int piece = 0; piece < pieces; ++piece)
            strokes.emplace_back(Mix(from, to, static_cast<float>(piece) / pieces),
                                 Mix(from, to, static_cast<float>(piece + 1) / pieces));
    }
    return strokes;
}

/// The level's routes from the foot of the track up: its sections in build order, then its final zone.
/// Straight, each section's route is a line up the middle of the track instead; the final zone keeps its
/// own.
std::vector<SolveLeg> LevelRoutes(const LevelManager& level, Session::SolveWay way) {
    std::vector<SolveLeg> legs;
    const auto add = [&legs, way](const Node& node, std::string name, float height, bool zone) {
        const SectionRoute* route = node.Find<SectionRoute>();
        const float middle = node.Position().y;
        std::vector<Vec2> points = route ? route->Points() : std::vector<Vec2>{};
        if (way == Session::SolveWay::Straight && !zone)
            points = {{0, -height / 2}, {0, height / 2}};
        legs.push_back(
            {std::move(name), middle - height / 2, middle + height / 2, RouteStrokes(node, points)});
    };
    const std::vector<Ref<Section>>& sections = level.Sections();
    // The paths name the sections, unless a missing template left a gap between the two lists.
    const bool named = level.sectionNames.size() == sections.size();
    for (std::size_t i = 0; i < sections.size(); ++i)
        if (const Section* section = sections[i])
            add(section->GetNode(), named ? level.sectionNames[i] : section->GetNode().name,
                section->Height(), false);
    for (const Ref<BattleZone>& zone : level.BattleZones())
        if (const BattleZone* finalZone = zone)
            add(finalZone->GetNode(), finalZone->GetNode().name, BattleZone::Height, true);
    return legs;
}

/// The section that the crowd's leading soldier stands in: where a stuck solve is stuck.
std::optional<std::string> LeadSection(const LevelManager& level, const std::vector<SolveLeg>& legs) {
    std::optional<float> lead;
    for (const Ref<GuyController>& unit : level.goodGuys)
        if (const GuyController* guy = unit)
            lead = std::max(lead.value_or(guy->GetNode().Position().y), guy->GetNode().Position().y);
    if (lead)
        for (const SolveLeg& leg : legs)
            if (*lead >= leg.foot && *lead < leg.top)
                return leg.section;
    return std::nullopt;
}

bool RunIsOver() {
    const KvGameManager* run = KvGameManager::instance;
    return run && (run->state == GameState::levelCompleted || run->state == GameState::gameover);
}

} // namespace

void Session::Solve(const Command& command, SolveWay way) {
    const KvGameManager* run = KvGameManager::instance;
    const LevelManager* level = LevelManager::instance;
    if (!run || !level || run->state != GameState::game)
        throw CheckFailed("line " + std::to_string(command.line) + ": solve: no level is being played");
    const std::vector<SolveLeg> legs = LevelRoutes(*level, way);
    const int startFrame = Time::Frame();
    std::string current = legs.empty() ? std::string("the level") : legs.front().section;
    const auto runFrame = [&] {
        if ((Time::Frame() - startFrame) * FrameSeconds >= SolvePatience)
            throw CheckFailed("line " + std::to_string(command.line) +
                              ": solve: neither won nor lost within " +
                              std::to_string(static_cast<int>(SolvePatience)) + " s, stuck in " +
                              LeadSection(*level, legs).value_or(current));
        RunFrame();
    };
    const auto viewport = [&command](Vec2 point) {
        const Camera* camera = Camera::Main();
        if (!camera)
            throw ScriptError(command.line, "solve needs a camera that shows the track");
        return camera->WorldToViewportPoint(Vec3(point, Poly::topZ));
    };
    const auto shows = [&viewport](Vec2 point) {
        const Vec3 at = viewport(point);
        return at.z > 0 && at.x >= SolveViewMargin && at.x <= 1 - SolveViewMargin &&
               at.y >= SolveViewMargin && at.y <= 1 - SolveViewMargin;
    };
    // The camera has moved on past it: the crowd stands beyond, so that stretch needs no digging.
    const auto passed = [&viewport](Vec2 point) { return viewport(point).y < SolveViewMargin; };
    for (const SolveLeg& leg : legs) {
        current = leg.section;
        for (auto [from, to] : leg.strokes) {
            while (!RunIsOver() && !shows(to) && !passed(to))
                runFrame();
            if (RunIsOver())
                return;
            if (passed(to))
                continue;
            // A stroke whose foot has slipped below the view starts where the track first shows, as a
            // finger would.
            const Vec2 foot = from;
            for (int step = 1; !shows(from) && step < SolveClipSteps; ++step)
                from = Mix(foot, to, static_cast<float>(step) / SolveClipSteps);
            Dig(command, from, to, Length(to - from) * SolveSecondsPerUnit);
        }
    }
    while (!RunIsOver())
        runFrame();
}

void Session::TrySection(const Command& command, const std::string& path) {
    KvGameManager* run = KvGameManager::instance;
    LevelManager* level = LevelManager::instance;
    // A level waits under its start screen, or under the upgrade screen that comes before it.
    const auto waiting = [run] {
        return run->state == GameState::mainMenu || run->state == GameState::upgrade;
    };
    if (!run || !level || !waiting())
        throw CheckFailed("line " + std::to_string(command.line) + ": section: no level waits to start");
    level->trialSection = path;
    run->ResetLevel();
    for (float waited = 0; !waiting() || waited == 0; waited += FrameSeconds) {
        if (waited > PressPatience)
            throw CheckFailed("line " + std::to_string(command.line) +
                              ": section: the level was never rebuilt");
        RunFrame();
    }
    if (level->sectionNames.size() < 2 || level->sectionNames.back() != path || level->Sections().size() < 2)
        throw CheckFailed("line " + std::to_string(command.line) + ": section: " + path + " was not built");
}

void Session::WatchUnits() {
    const LevelManager* level = LevelManager::instance;
    const Ref<BattleZone> zone =
        level && !level->BattleZones().empty() ? level->BattleZones().back() : nullptr;
    if (zone.Get() != _arrivalZone.Get()) {
        _arrivalZone = zone;
        _arrived.clear();
        _inSand.clear();
        _buried.clear();
    }
    if (!zone)
        return;
    const float foot = zone->GetNode().Position().y - BattleZone::Height / 2;
    // A soldier shoved into a channel's wall is pushed back out at once; one whose centre stays in the sand
    // was born there, or squeezed through it, and is wedged or lost.
    const QueryFilter sand{LayerMask::Of(LayerNumber::Grass), false};
    std::map<std::pair<const void*, unsigned>, int> inSand;
    for (const Ref<GuyController>& unit : level->goodGuys) {
        const GuyController* guy = unit;
        if (!guy)
            continue;
        const std::pair<const void*, unsigned> life{guy, guy->GetNode().Life()};
        const Vec3 at = guy->GetNode().Position();
        if (at.y >= foot)
            _arrived.insert(life);
        if (guy->IsDead() || guy->InHole || !Physics::OverlapPoint({at.x, at.y}, sand))
            continue;
        const auto since = _inSand.find(life);
        const int entered = since != _inSand.end() ? since->second : Time::Frame();
        inSand.emplace(life, entered);
        if (static_cast<float>(Time::Frame() - entered) * FrameSeconds > BuriedSeconds)
            _buried.insert(life);
    }
    _inSand = std::move(inSand);
}

SdkSettings Session::PlaytestSdk() {
    SdkSettings settings;
    settings.debug = true;
    settings.fills = {AdKind::Rewarded, AdKind::Interstitial, AdKind::Banner, AdKind::Native,
                      AdKind::MiniNative};
    return settings;
}

bool Session::ExecuteSdk(const Command& command) {
    const auto text = [&command](const char* what) {
        Expect(command, 1);
        const Json value = ParseWord(command.words[0]);
        if (!value.is_string())
            throw ScriptError(command.line, std::string(what) + " is a text");
        return value.get<std::string>();
    };
    if (command.name == "ads") {
        static const std::map<std::string, AdOutcome> modes = {{"reward", AdOutcome::Reward},
                                                               {"skip", AdOutcome::Skip},
                                                               {"fail", AdOutcome::Fail},
                                                               {"none", AdOutcome::None}};
        const auto mode = modes.find(command.words.size() == 1 ? command.words[0] : std::string());
        if (mode == modes.end())
            throw ScriptError(command.line, "ads takes reward, skip, fail or none");
        _sdk.outcome = mode->second;
        _sdk.fills = mode->second == AdOutcome::None ? std::set<AdKind>{} : PlaytestSdk().fills;
        if (_booted)
            AdSdk::Get().SetOutcome(_sdk.outcome, _sdk.fills);
    } else if (command.name == "splash") {
        Expect(command, 0);
        _sdk.fills.insert(AdKind::Splash);
    } else if (command.name == "sdk") {
        if (command.words != std::vector<std::string>{"stored"})
            throw ScriptError(command.line, "sdk takes stored");
        _storedSdk = true;
    } else if (command.name == "cohort") {
        _sdk.cohort = text("a cohort");
    } else if (command.name == "channel") {
        _sdk.channel = text("a channel");
    } else if (command.name == "remote") {
        if (command.words.size() < 2)
            throw ScriptError(command.line, "remote takes an item and an object");
        const std::string rest =
            command.rest.substr(command.rest.find(command.words[0]) + command.words[0].size());
        const Json fields = ParseWord(rest);
        if (!fields.is_object())
            throw ScriptError(command.line, "a remote item's fields are an object");
        _sdk.remote[command.words[0]] = fields.dump();
    } else {
        return false;
    }
    return true;
}

} // namespace fortsack::playtest
