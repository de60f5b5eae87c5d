#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

#include <vector>

namespace fortsack {

class Button;
class Text;
class TweenAnimation;

/// The start screen's offer of extra soldiers for a video: the number flickers through its list for a
/// moment and settles on the one drawn; a tap asks for the video.
class GoodGuyBoost : public Component {
public:
    static constexpr float FlickerSeconds = 1.5f;
    static constexpr float FlickerStep = 0.1f;

    void Describe(Fields& fields) override;
    void WhenEnabled() override;

    void ButtonTapped();
    /// The numbers the flicker draws from: the remote item's spread around its amount, else the tuning's.
    static std::vector<int> Values();

    int boost = 0;

private:
    Routine Flicker(std::vector<int> values);
    void ShowValue(int value);

    Ref<Text> _label;
    Ref<Button> _button;
};

/// The start screen's offer of extra soldiers for gems, dearer with each level; it can be bought only when
/// the player has the gems, and then it pulses.
class GoodGuyBoostWithGems : public Component {
public:
    void Describe(Fields& fields) override;
    void WhenEnabled() override;

    void ButtonTapped();

    int cost = 0;

private:
    Ref<TweenAnimation> _pulse;
    Ref<Text> _unitAmountText;
    Ref<Text> _costText;
    Ref<Button> _button;
    int _amount = 0;
};

} // namespace fortsack
