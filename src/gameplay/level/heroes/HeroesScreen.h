#pragma once

#include "engine/content/Template.h"
#include "framework/ui/UIScreen.h"

#include <memory>
#include <string>
#include <vector>

namespace fortsack {

class Animator;
class Button;
class Camera;
class CurrencyData;
class HeroPortrait;
class HeroView;
class MultiImageFill;
class PlayerModel;
class Text;
class UIFrame;
class UiRawImage;

/// The heroes in hero mode: a card for each, and the one tapped in detail, turning in 3D, with its level,
/// attack, defence and description, its unlock mission while locked, and buttons to take it as the power
/// and to level it up for a currency.
class HeroesScreen : public UIScreen<> {
public:
    void Describe(Fields& fields) override;
    void Wake() override;

    /// The detail and every card again, as after the heroes were unlocked from elsewhere.
    void RefreshScreen();
    void RefreshHeroScreen(HeroPortrait* portrait);
    void RefreshAllPortraits();
    void OnHeroActivated(HeroPortrait& portrait);
    void OnHeroSelected();
    void OnHeroLevelUp();
    void RefreshLevelUpButton();
    /// Shows one stat's new value after a level-up: "Level", "Attack" or "Defense". The level-up clip
    /// calls it as each stat's figure pops.
    void LevelUpStat(std::string_view stat);
    /// Unlocks the hero in detail, or locks it again.
    void ToggleLockActiveHero();
    /// The player's amount of the level-up currency.
    int CurrencyValue() const;

    HeroPortrait* ActivePortrait() const { return _activePortrait; }
    HeroPortrait* SelectedPortrait() const { return _selectedPortrait; }
    const std::vector<Ref<HeroPortrait>>& Portraits() const { return _availablePortraits; }

    Ref<Text> heroName;
    Ref<Text> powerName;
    Ref<Text> currentLevel;
    std::string levelTemplate = "Level {0}";
    Ref<Text> powerDescription;
    Ref<UiRawImage> heroFullImage;
    Template heroViewPrefab;
    Ref<Text> currentAttack;
    std::string attackTemplate = "{0:.0f}";
    int attackMultiplier = 10;
    Ref<Text> currentDefense;
    std::string defenseTemplate = "{0:.0f}";
    int defenseMultiplier = 10;
    Ref<Text> missionDescription;
    Ref<Node> missionProgressionRoot;
    Ref<MultiImageFill> missionProgressionBar;
    Ref<Text> missionProgressionText;
    Ref<Text> levelBarText;
    std::shared_ptr<CurrencyData> levelUpCurrency;
    Ref<Node> levelBarRoot;
    Ref<Node> buttonsRoot;
    Ref<Button> selectButton;
    Ref<Text> selectButtonText;
    Ref<Button> levelUpButton;
    Ref<Text> levelUpCost;
    std::string levelUpTemplate = "{0}";
    Template cardPrefab;
    Ref<Node> cardsRoot;

protected:
    void OnOpening() override;
    void OnOpened() override;
    void OnClosing() override;

private:
    std::string StatText(const std::string& pattern, float value) const;

    std::vector<Ref<HeroPortrait>> _availablePortraits;
    Ref<HeroPortrait> _activePortrait;
    Ref<HeroPortrait> _selectedPortrait;
    Ref<HeroView> _heroView;
    Ref<Animator> _animator;
    Ref<PlayerModel> _playerModel;
    Ref<UIFrame> _uiFrame;
    Ref<Camera> _defaultCamera;
};

} // namespace fortsack
