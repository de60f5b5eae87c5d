#pragma once

#include "engine/core/EnumNames.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"

#include <string>
#include <string_view>
#include <vector>

namespace fortsack {

class Text;

/// Keeps the game fluid on a weak machine: it smooths the measured frame rate and, as each level is set
/// up, steps the quality down a notch below 54 frames a second or up one above 59.3, remembering the level
/// across launches. It can also show a small frame-rate read-out for testers.
class OptimizeFPS : public Component {
public:
    enum class Quality { High, Medium, Low };
    BOOST_DESCRIBE_NESTED_ENUM(Quality, High, Medium, Low)

    static constexpr float lowThreshold = 54.0f;
    static constexpr float highThreshold = 59.3f;
    /// Frames to measure before the first change.
    static constexpr int MeasuredFrames = 300;
    static constexpr const char* QualityKey = "quality";
    static constexpr const char* ShowFpsKey = "show_fps";

    void Describe(Fields& fields) override;
    void Wake() override;
    void Start() override;
    void Update() override;

    /// The first manager to wake.
    static inline Ref<OptimizeFPS> instance;

    /// Before each level is built: adapts the quality to the rate measured so far.
    void StartLevel();
    /// Shows or removes the frame-rate read-out.
    void ShowFPS(bool on);
    /// Adds a line to the on-screen mini log, which keeps the last five.
    void AddToMiniLog(std::string_view msg);
    /// Applies a level to the renderer, the lights, the physics step and the units' look.
    void UpdateForQuality(Quality level);

    Quality quality = Quality::Medium;
    /// The smoothed rate, in frames a second.
    float fps = 60;
    int counter = 0;

    Text* DebugText() const { return _debugText; }

private:
    Text* CreateText(std::string name, Vec2 anchor, std::string_view text, float size, Vec2 box);

    bool _miniLogVisible = false;
    Ref<Text> _debugText;
    Ref<Text> _miniLogText;
    std::vector<std::string> _miniLog;
};

} // namespace fortsack
