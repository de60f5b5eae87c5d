#pragma once

#include "engine/core/Event.h"
#include "engine/math/Color.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace fortsack {

class AudioSource;
class BattleZone;
class Canvas;
class TouchManager;
class UiImage;
class UiRect;

/// The tap meter of the final battle: while the battle runs, each tap fills a meter that drains on its
/// own and turns from low to high colours, and a pulsing hand invites the first few taps. Presentation
/// only: nothing in the battle reads it.
class TapTapUI : public Component {
public:
    /// Raised on every counted tap with the meter's new value, before it is held to 1.
    static inline Event<float> OnDamageIncreased;

    /// Up to these meter values the fill shows the low and then the medium colour.
    static constexpr float LowUpTo = 0.33f;
    static constexpr float MediumUpTo = 0.66f;

    void Describe(Fields& fields) override;
    void Check() const override;
    void Wake() override;
    void Update() override;
    void WhenDestroyed() override;

    /// The meter's colour at a value.
    Color GetFillColor(float value) const;

    float Meter() const { return _damagePercentage; }
    int TapCount() const { return _tapCount; }
    bool IsShowing() const;

private:
    Ref<Canvas> _window;
    Ref<TouchManager> _input;
    Ref<BattleZone> _finalBattleZone;
    Ref<UiImage> _fill;
    /// Meter added per tap, and drained per second.
    float _tapPercentage = 0.1f;
    float _damageDescreaseSpeed = 0.3f;
    Color _low;
    Color _medium;
    Color _high;
    Ref<UiRect> _handContainer;
    /// Taps after which the hint hides.
    int _hideAfterTaps = 3;
    /// The hint's pulse: how far its scale swings, and how fast, in radians a second.
    float _handScaleOffset = 0.1f;
    float _tapAnimFreq = 8;
    Vec3 _baseHandScale{1};
    int _tapCount = 0;
    float _damagePercentage = 0;
    /// Knocks once per counted tap, so the taps are heard.
    Ref<AudioSource> _tapSound;

    void LevelSetUp();
    void BattleEngaged();
    void Tap();
    void StopListening();
};

} // namespace fortsack
