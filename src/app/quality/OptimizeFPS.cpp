/*
 * Picks a graphics quality and adapts it to the measured frame rate. Start takes the stored level,
 * applies its overrides and pushes the result to the engine; Update keeps a smoothed rate;
 * StartLevel moves the quality by at most one step once enough frames were counted, and stores it
 * for the next start. Levels are numbered from best to worst, so adding one lowers the quality.
 * The same component also owns two on-screen texts, a rate read-out and a short message log.
 */
#include "app/quality/OptimizeFPS.h"

#include "app/KvGameGlobals.h"
#include "engine/content/Registered.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/device/Device.h"
#include "engine/render/Graphics.h"
#include "engine/render/Light.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "flow/AdminSettingsView.h"

#include <fmt/format.h>

#include <algorithm>

namespace fortsack {

namespace {

/// Each frame's rate weighs this much in the smoothed one: about the last hundred frames count.
constexpr float SmoothingWeight = 0.01f;
constexpr int ReadOutEvery = 20;
constexpr std::size_t MiniLogLines = 5;
constexpr int UiLayer = 5;
constexpr Color ReadOutBlue{0, 0, 1, 1};

// At Low the longest frame covers one fixed step (0.03 / 0.03); otherwise about 1.7 (0.033 /
// 0.02).
constexpr float LowFixedStep = 0.03f;
constexpr float LowMaxDelta = 0.03f;
constexpr float NormalFixedStep = 0.02f;
constexpr float NormalMaxDelta = 1 / 30.f;

constexpr const char* SpotlightPath = "BoardFrame/Main Camera/Spotlight";
constexpr const char* SunName = "Directional Light";

OptimizeFPS::Quality StoredQuality() {
    // A stored level from elsewhere (an older build, a hand-edited file) must still name a level.
    const int stored =
        Preferences::GetInt(OptimizeFPS::QualityKey, static_cast<int>(OptimizeFPS::Quality::Medium));
    // Out-of-range numbers go to the nearest level: 7 becomes 2 and -1 becomes 0.
    return static_cast<OptimizeFPS::Quality>(std::clamp(stored, 0, 2));
}

} // namespace

void OptimizeFPS::Describe(Fields& fields) {
    fields("miniLogVisible", _miniLogVisible);
}

void OptimizeFPS::Wake() {
    // The first component to wake keeps the place; a later one does not replace it while it lives.
    if (!instance)
        instance = Ref<OptimizeFPS>(*this);
}

void OptimizeFPS::Start() {
    // Later choices win: the stored level, then High for the creatives manager, then Low for a
    // device that is not graphics capable, which overrides both.
    quality = StoredQuality();
    if (KvGameGlobals::creativesManagerOn)
        quality = Quality::High;
    if (_miniLogVisible)
        _miniLogText = CreateText("banner", {0.69f, 0.18f}, "Banner State", 10, {180, 80});
    if (!Device::Get().IsGraphicsCapable()) {
        quality = Quality::Low;
        Log::Info("Not Vulkan, change to low end quality");
    }
    UpdateForQuality(quality);
    if (Preferences::GetInt(ShowFpsKey, 0) == 1)
        ShowFPS(true);
}

void OptimizeFPS::Update() {
    const float delta = Time::Delta();
    // A frame without elapsed time would divide by zero below, and it does not count as measured
    // either.
    if (delta == 0)
        return;
    ++counter;
    // One slow frame barely moves the value: at 60, a frame of 0.05 s (20 fps) gives 60 * 0.99 +
    // 20 * 0.01 = 59.6.
    fps = fps * (1 - SmoothingWeight) + (1 / delta) * SmoothingWeight;
    if (counter % ReadOutEvery == 0)
        if (Text* text = _debugText)
            text->SetText(fmt::format("{:.1f} fps {}", fps, EnumName(quality).front()));
}

void OptimizeFPS::StartLevel() {
    Log::Info("OptimizeFPS.StartLevel()");
    const AdminSettingsView* admin = AdminSettingsView::view;
    const bool overridden = admin && admin->fpsButton.changed;
    // The admin's override shows the read-out from the first level on; once the rate is measured, every
    // level set-up also takes it down again when the override is off.
    if (overridden)
        ShowFPS(true);
    // Too few frames make the smoothed rate meaningless, as it still leans on its starting value.
    // With the creatives manager on, High stays and is not stored.
    if (counter < MeasuredFrames || KvGameGlobals::creativesManagerOn)
        return;
    // Start already set Low on such a device, so the rate is not consulted and the stored level
    // stays untouched.
    if (!Device::Get().IsGraphicsCapable()) {
        Log::Info("Not Vulkan, change to low end quality (Low)");
        return;
    }
    // A rate between the two thresholds changes nothing, which keeps the quality from swinging
    // back and forth. The checks against Low and High keep the number within the enum.
    if (fps < lowThreshold && quality != Quality::Low) {
        quality = static_cast<Quality>(static_cast<int>(quality) + 1);
        UpdateForQuality(quality);
    } else if (fps > highThreshold && quality != Quality::High) {
        quality = static_cast<Quality>(static_cast<int>(quality) - 1);
        UpdateForQuality(quality);
    }
    Preferences::SetInt(QualityKey, static_cast<int>(quality));
    ShowFPS(overridden);
}

void OptimizeFPS::UpdateForQuality(Quality level) {
    // The two enums are matched by number, so they must list their levels in the same order.
    Graphics::SetQuality(static_cast<fortsack::Quality>(static_cast<int>(level)));
    if (Node* spotlight = Scenes::FindNode(SpotlightPath))
        spotlight->SetActive(level != Quality::Low);
    const bool low = level == Quality::Low;
    KvGameGlobals::cuteBody = !low;
    Time::SetFixedDelta(low ? LowFixedStep : NormalFixedStep);
    Time::SetMaxDelta(low ? LowMaxDelta : NormalMaxDelta);
    Node* sun = Scenes::FindNode(SunName);
    // Shadows are cast at High alone; Medium keeps the spotlight and the finer fixed step but not
    // these.
    if (Light* light = sun ? sun->Find<Light>() : nullptr)
        light->shadows = level == Quality::High;
    else
        Log::Info("Directonal Light not find, problem!!");
}

// Repeated calls with the same value do nothing once the text exists or is gone. If no canvas was
// found, the reference stays empty and the next call tries again.
void OptimizeFPS::ShowFPS(bool on) {
    if (on && !_debugText) {
        _debugText = CreateText("fps", {0.5f, 0.09f}, "FPS", 18, {140, 40});
    } else if (!on && _debugText) {
        _debugText->GetNode().Destroy();
        _debugText = nullptr;
    }
}

void OptimizeFPS::AddToMiniLog(std::string_view msg) {
    if (!_miniLogVisible)
        return;
    _miniLog.emplace_back(msg);
    // The oldest lines go first: a sixth message pushes out the first, leaving five.
    while (_miniLog.size() > MiniLogLines)
        _miniLog.erase(_miniLog.begin());
    if (Text* text = _miniLogText)
        text->SetText(fmt::format("{}", fmt::join(_miniLog, "\n")));
}

Text* OptimizeFPS::CreateText(std::string name, Vec2 anchor, std::string_view text, float size, Vec2 box) {
    // The read-outs sit on the screen that the run shows.
    Canvas* canvas = Scenes::FindComponent<Canvas>();
    // Without a canvas there is nothing to attach to, so callers must accept null.
    if (!canvas)
        return nullptr;
    Node& node = Node::Create(std::move(name), &canvas->GetNode());
    node.SetLayer(UiLayer);
    auto& rect = node.Add<UiRect>();
    // Equal anchors pin the text to one point of the canvas, given as fractions of it, so the size
    // comes from the box alone.
    rect.SetAnchors(anchor, anchor);
    rect.SetPosition({1, 0});
    rect.SetPivot(Vec2(0.5f));
    rect.SetSizeDelta(box);
    auto& label = node.Add<Text>();
    label.SetText(std::string(text));
    label.SetSize(size);
    label.Style().horizontal = HorizontalAlign::Right;
    label.Style().vertical = VerticalAlign::Top;
    label.SetColor(ReadOutBlue);
    return &label;
}

template class Registered<OptimizeFPS>;

} // namespace fortsack
