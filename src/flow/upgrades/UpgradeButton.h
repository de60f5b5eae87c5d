#pragma once

#include "engine/scene/Component.h"

namespace fortsack {

class Button;
class SkipitDisplay;
class Text;
class UiImage;

/// The parts of one upgrade button: picture, price, video label, level label and caption. No behaviour of
/// its own; the screen that owns it fills them in.
class UpgradeButton : public Component {
public:
    void Describe(Fields& fields) override;

    Ref<Button> button;
    Ref<UiImage> image;
    /// The added-units button shows a multiplier here instead of a picture.
    Ref<Text> ImageReplacementText;
    Ref<Text> priceText;
    Ref<Text> videoText;
    Ref<Text> levelText;
    Ref<Text> buttonText;
    Ref<Node> UpgradeArrow;
    Ref<SkipitDisplay> skipitDisplay;
};

} // namespace fortsack
