#pragma once

#include "engine/scene/Component.h"

namespace fortsack {

class Text;
class UiImage;

/// The face of a full-screen ad of the ad SDK's stand-in: its countdown, a bar that empties with it, and a
/// skip button (bound to `AdCard.Skip`) that ends the ad without a reward. It reads the time from the SDK
/// every frame, so it counts down also while the game's time stands still.
class AdCard final : public Component {
public:
    void Describe(Fields& fields) override;
    void Update() override;

    /// Ends the ad as skipped.
    void Skip();

private:
    Ref<Text> _countdown;
    Ref<UiImage> _bar;
    float _length = 3;
};

/// The mock banner's close mark, as a real banner carries one: a tap takes the banner away (bound to
/// `AdBannerClose.Close`).
class AdBannerClose final : public Component {
public:
    void Describe(Fields& fields) override;
    void Close();
};

} // namespace fortsack
