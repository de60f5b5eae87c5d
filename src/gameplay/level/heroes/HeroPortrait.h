#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

#include <memory>
#include <string>

namespace fortsack {

class Animator;
class Button;
class MultiImageFill;
class PowerData;
class Text;
class UiImage;

/// One hero's card on the heroes screen: its portrait, locked or not, its name and level, and the progress
/// of its unlock mission. Tapping it shows the hero in detail. Its animator shows whether it is the card in
/// detail, the selected power and locked, through the booleans "IsActive", "IsSelected" and "IsLocked".
class HeroPortrait : public Component {
public:
    void Describe(Fields& fields) override;
    void Wake() override;

    void Init(std::shared_ptr<PowerData> data);
    void Refresh();
    const std::shared_ptr<PowerData>& GetPowerData() const { return _powerData; }

    bool IsActive() const { return _isActive; }
    void IsActive(bool value);
    bool IsSelected() const { return _isSelected; }
    void IsSelected(bool value);
    bool IsLocked() const { return _isLocked; }
    void IsLocked(bool value);

    Ref<Text> heroName;
    Ref<UiImage> heroPortrait;
    Ref<Text> currentLevel;
    Ref<MultiImageFill> missionProgressionBar;
    Ref<Text> missionProgressionText;
    Ref<Button> activationButton;
    Event<HeroPortrait&> OnHeroActivated;

private:
    std::shared_ptr<PowerData> _powerData;
    Ref<Animator> _animator;
    bool _isSelected = false;
    bool _isLocked = false;
    bool _isActive = false;
};

/// A text with `{0}` and `{1}` filled in; the template as it stands when it doesn't read as one.
std::string FillTemplate(std::string_view text, int first, int second = 0);
/// "Level 3" in the player's language.
std::string HeroLevelText(int level);

} // namespace fortsack
