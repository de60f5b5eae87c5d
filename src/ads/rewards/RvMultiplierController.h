#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Geometry.h"
#include "engine/scene/Component.h"

#include <functional>
#include <span>
#include <vector>

namespace fortsack {

class AdsManager;
class Button;
class MultiplierItemController;
class SkipitDisplay;
class Text;
class UiRect;

/// Multiplies a reward by a rewarded video: an arrow swings over a row of multiplier tiles, the tile under it
/// lights up with the reward it would give, and an earned video pays the multiplier under the arrow.
class RvMultiplierController : public Component {
public:
    /// The arrow swings this far either side of the centre, in canvas units.
    static constexpr float SwingHalfWidth = 75;
    /// The scenario number of the picker's video.
    static constexpr int VideoScenario = 8;

    void Describe(Fields& fields) override;
    void Wake() override;
    void Update() override;

    /// Starts the swing over the given multipliers, one a tile in order; `getCurrentValue` gives the base
    /// reward each time the focus moves. The cancel button shows after `delayBeforeCancel`.
    void Show(std::function<int()> getCurrentValue, std::span<const float> multipliers);
    void Close();
    /// Asks for the video; an earned one raises `OnMultiplied`, any other outcome `OnCancel`.
    void OnRvClicked();

    /// The tile that the arrow at that position lies in: the first in order whose rectangle holds it,
    /// edges included; none when no tile does.
    MultiplierItemController* FindFocus(Vec2 arrowPosition) const;
    MultiplierItemController* CurrentFocus() const { return _currentFocus; }

    Event<float> OnMultiplied;
    Event<> OnCancel;

    /// The video's end: the arrow stops, and an earned video pays the tile under it.
    void OnVideoCompleted(bool success);

private:
    void SetFocus(MultiplierItemController* focus);

    std::vector<Ref<MultiplierItemController>> _multiplierItems;
    Ref<Button> _cancelButton;
    Ref<Button> _rvButton;
    Ref<UiRect> _arrow;
    /// Degrees of swing phase a second: a full swing takes 360 / `arrowSpeed` seconds.
    float _arrowSpeed = 180;
    Ref<Text> _totalBonusText;
    float _delayBeforeCancel = 2;
    AdsManager* _adsManager = nullptr;

    bool _initialized = false;
    float _angle = 0;
    Ref<MultiplierItemController> _currentFocus;
    /// The last tile the arrow was over, paid when a video ends with the arrow between tiles.
    Ref<MultiplierItemController> _lastFocus;
    std::function<int()> _getCurrentValue;
    float _currentArrowSpeed = 0;
};

} // namespace fortsack
