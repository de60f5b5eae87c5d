/*
 * Works out each frame where the world's labels must fade and writes it into the one shared
 * `LabelVeil`. Only the opacity carries over from frame to frame; the top edge and the patches are
 * rebuilt from whichever bars and corners are showing.
 */
#include "flow/screens/WorldLabelVeil.h"

#include "engine/content/Registered.h"
#include "engine/core/Time.h"
#include "engine/scene/Node.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LabelVeil.h"
#include "engine/ui/UiRect.h"

#include <algorithm>

namespace fortsack {

void WorldLabelVeil::Describe(Fields& fields) {
    fields("bars", _bars);
    fields("corners", _corners);
    fields("covers", _covers);
    fields("clearance", _clearance);
    fields("fadeBand", _fadeBand);
    fields("cornerFade", _cornerFade);
    fields("fadeSeconds", _fadeSeconds);
}

void WorldLabelVeil::LateUpdate() {
    LabelVeil& veil = LabelVeil::Current();
    const bool covered = std::ranges::any_of(
        _covers, [](const Ref<Node>& cover) { return cover && cover->IsActiveInHierarchy(); });
    // The screens come and go while the game's time may stand still.
    const float step = _fadeSeconds > 0 ? Time::UnscaledDelta() / _fadeSeconds : 1;
    // With 0.2 fade seconds and a frame of 0.02, the step is 0.1, so a full fade takes ten frames.
    // A fade time of 0 gives a step of 1, which switches at once.
    veil.opacity = std::clamp(veil.opacity + (covered ? -step : step), 0.0f, 1.0f);

    veil.top = 0;
    veil.fade = _fadeBand;
    for (const Ref<UiRect>& each : _bars) {
        const UiRect* bar = each;
        const Canvas* canvas = bar ? bar->GetCanvas() : nullptr;
        if (!bar || !bar->GetNode().IsActiveInHierarchy() || !canvas || canvas->Size().y <= 0)
            continue;
        // Canvas y grows upwards while `top` is measured down from the view's top. On a canvas
        // 1000 high, a bar whose lower edge is at 900 gives 0.1, and 0.14 with the default
        // clearance; the lowest bar wins.
        const float bottom = 1 - bar->CanvasRect().min.y / canvas->Size().y;
        veil.top = std::max(veil.top, std::clamp(bottom + _clearance, 0.0f, 1.0f));
    }
    veil.patchFade = _cornerFade;
    veil.patches.clear();
    for (const Ref<UiRect>& each : _corners) {
        const UiRect* corner = each;
        const Canvas* canvas = corner ? corner->GetCanvas() : nullptr;
        if (!corner || !corner->GetNode().IsActiveInHierarchy() || !canvas || canvas->Size().x <= 0 ||
            canvas->Size().y <= 0)
            continue;
        const Rect rect = corner->CanvasRect();
        veil.patches.push_back({rect.min / canvas->Size(), rect.max / canvas->Size()});
    }
}

void WorldLabelVeil::WhenDisabled() {
    // The veil is shared, so it is reset here or the labels would stay faded with nothing left to
    // update them.
    LabelVeil::Current() = LabelVeil{};
}

template class Registered<WorldLabelVeil>;

} // namespace fortsack
