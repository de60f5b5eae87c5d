#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace fortsack {

class Text;
class UiImage;

/// The end chest's bar on the result screen: fills from where the chest stood to where this win took it.
class EndChestProgressView final : public Component {
public:
    /// Experience that one won level gives the chest.
    static constexpr float XpPerWin = 10;
    static constexpr float FillSeconds = 1;

    void Describe(Fields& fields) override;
    void WhenDestroyed() override;

    /// Gives the chest this win's experience and fills the bar toward it. Run once per win, by the result
    /// screen's content, before the next tap reads whether the chest levelled up.
    void DoProgress();

private:
    void Put(float fraction);

    Ref<UiImage> _fillImage;
    Ref<Text> _percentText;
    Tween _tween;
};

} // namespace fortsack
