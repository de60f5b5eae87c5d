#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

#include <memory>
#include <string>

namespace fortsack {

class Button;
class Sprite;
class UiImage;

/// What both loading wheels of rewarded-video buttons share: while no video is loaded the button's image
/// becomes a spinning wheel and the button may be made unpressable; once one loads, both come back as they
/// were. It holds at most one loaded-subscription, and drops it whenever it is disabled.
class RVLoadingSpriteBase : public Component {
public:
    void Describe(Fields& fields) override;
    void WhenDisabled() override;

    /// Stops what runs, remembers the image's own look, and checks again 0.1 s of real time later.
    void PrepareCheckRV();
    /// The loaded answer: on true, the image and the button come back.
    void OnRVReady(bool success);

protected:
    virtual void DoCheckRV() = 0;
    /// Before the check is scheduled.
    virtual void Preparing() {}
    void FillFromOwnNode();
    void ShowWheel(const Color& tint);
    void Restore();
    void Subscribe();
    void Unsubscribe();

    std::shared_ptr<Sprite> LoadingSprite;
    Ref<UiImage> DefaultImage;
    Ref<Button> RVButton;
    bool HandleInteractivity = true;
    Tween _currentTween;
    std::shared_ptr<Sprite> _defaultSprite;
    Color _defaultColor;
    bool _remembered = false;
    /// Whether an answer was asked for and none has come since.
    bool _suscribed = false;
    /// Whether the subscription stands; the answer leaves it standing.
    bool _subscribed = false;
};

namespace QnUtil {

/// The wheel that reads the ad core's flags itself and reports each check under its scenario name. It
/// starts one load for each load that ended, whichever wheel sees it first.
class RVLoadingSprite final : public RVLoadingSpriteBase {
public:
    void Describe(Fields& fields) override;
    void Wake() override;
    void WhenEnabled() override;

    /// The answer when the check finds a video at once.
    void OnRVReady1(bool success);
    /// Puts the wheel back and spins it.
    void rvClose();
    /// Disables this wheel and gives the button back as authored.
    void OnEnableFalse();

private:
    void DoCheckRV() override;

    std::string EventName;
    Color color;
    bool Report = true;
};

} // namespace QnUtil

/// The wheel that asks through the publisher SDK's facade, and checks again at every tap of its button.
class RVLoadingSprite final : public RVLoadingSpriteBase {
public:
    RVLoadingSprite() { HandleInteractivity = false; }
    void Describe(Fields& fields) override;
    void Wake() override;
    void WhenEnabled() override;

private:
    void DoCheckRV() override;
    void Preparing() override;
};

} // namespace fortsack
