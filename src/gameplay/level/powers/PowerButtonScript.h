#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "gameplay/level/powers/PowerType.h"

#include <string>

namespace fortsack {

class Animator;
class Node;
class StarParty;
class Text;
class UiImage;
class UiRect;

/// One button of the power screen: a power's picture, title, unlock mission and its progress, dimmed while
/// locked. New progress grows on the bar when the panel opens; a full bar bursts stars. A tap selects the
/// power, and a second tap on the selected one deselects it.
class PowerButtonScript : public Component {
public:
    /// How long newly gained progress takes to grow on the bar.
    static constexpr float GrowSeconds = 3;
    /// The alpha of the picture and description of a locked power.
    static constexpr float LockedAlpha = 0.6f;

    void Describe(Fields& fields) override;

    /// Reads the power's texts and its stored mission progress, and shows them without animating.
    void Init();
    /// Tints and shows the parts of the locked or unlocked look.
    void UpdateLock();
    /// After `wait` seconds, grows the bar to the stored progress when it grew since the last showing.
    void ShowDelayed();
    /// The same after `delay` seconds.
    void Show(float delay);
    /// After `delay` seconds, takes the stored progress at once (the texts stay) and selects this power when
    /// none is selected; for a purchase that unlocked it.
    void UnLock(float delay);
    /// Selects or deselects this power; a locked power offers its purchase, or does nothing.
    void PowerButtonTapped();
    /// Marks the button as the selection when `type` is its power.
    void SetPower(PowerType type);

    PowerType power = PowerType::none;
    int currentValue = 0;
    int target = 1;
    bool unlocked = false;
    bool selected = false;
    /// The store product that unlocks this power; empty for none.
    std::string product_id;
    /// The share of the mission shown, 0 to 1.
    float progress = 0;
    /// Seconds before the next animation starts.
    float wait = 0;

private:
    /// The stored mission progress as a share of the target, at most 1.
    float StoredProgress() const;
    /// The percent label and the bar at `progress`.
    void ShowProgress();
    Routine Grow(float to);
    Routine UnLockRoutine(float to);

    Ref<Node> _activeObject;
    Ref<Node> _lockObject;
    Ref<Node> _progressObject;
    Ref<Text> _titleLabel;
    Ref<Text> _missionLabel;
    Ref<Text> _progressLabel;
    Ref<Text> _powerLabel;
    Ref<Text> _IAPLabel;
    Ref<UiRect> _progressRect;
    Ref<UiImage> _icon;
    Ref<UiImage> _topImage;
    Ref<UiImage> _powerImage;
    Color _unlockedColor;
    Color _lockedColor;
    Ref<StarParty> _party;
    Ref<Animator> _animator;
    Ref<Node> _IAPbutton;
};

} // namespace fortsack
