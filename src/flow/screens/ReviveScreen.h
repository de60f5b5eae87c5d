#pragma once

#include "flow/screens/ViewScript.h"

namespace fortsack {

class AdsManager;
class Button;
class Text;
class UiImage;

/// The one revive of a lost classic level, paid by a rewarded video, with a countdown ring. When the ring
/// runs out or the video fails, the loss goes on to the game-over screen.
class ReviveScreen : public ViewScript {
public:
    static inline Ref<ReviveScreen> view;
    /// The one revive of this level was used or refused; every level setup clears it.
    static inline bool alreadyUse = false;
    /// Seconds the offer stands when the crowd's revive keeper names none.
    static constexpr float DefaultTimeToRevive = 5;
    /// Seconds the offer stands.
    static float TimeToRevive();

    void Describe(Fields& fields) override;
    void Wake() override;
    void Show() override;
    /// Also ends the countdown, so that an offer hidden by a reset can't lose the next level.
    void Hide() override;

    /// Whether a revive could bring anyone back: only units whose fall the crowd's revive keeper recorded.
    static bool CanRevive();

    void OnReviveClicked();
    /// The video's end: on success play goes on, else the level is lost.
    void RVDone(bool success);
    void StopCountdown();

private:
    Routine Countdown();

    /// Unset while nothing binds the ad service; a revive is never offered then.
    AdsManager* _adsManager = nullptr;
    Ref<Button> _reviveButton;
    Ref<UiImage> _fillImage;
    Ref<Text> _fillText;
};

} // namespace fortsack
