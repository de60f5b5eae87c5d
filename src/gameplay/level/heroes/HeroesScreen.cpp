/*
 * Runs the heroes screen: a row of cards, a detail panel for the active card, and the select and
 * level-up buttons. The active card is the one shown in detail, the selected card the one whose
 * power is stored in the power manager, and the two can differ. Taps set the active card, and
 * `RefreshHeroScreen` then redraws the panel from its power data. Cards and the model stage are
 * made on the first opening and reused later; closing clears the active card, so opening has to
 * choose one again.
 */
#include "gameplay/level/heroes/HeroesScreen.h"

#include "app/CurrencyData.h"
#include "app/PlayerModel.h"
#include "app/audio/SoundManager.h"
#include "app/boot/BootInstaller.h"
#include "engine/animation/Animator.h"
#include "engine/content/Registered.h"
#include "engine/render/Camera.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRawImage.h"
#include "framework/ui/UIFrame.h"
#include "gameplay/level/PowerManager.h"
#include "gameplay/level/heroes/HeroPortrait.h"
#include "gameplay/level/heroes/HeroView.h"
#include "gameplay/level/heroes/MultiImageFill.h"
#include "gameplay/level/powers/MissionData.h"
#include "gameplay/level/powers/Power.h"
#include "gameplay/level/powers/PowerData.h"
#include "meta/castle/CurrencyHudScreen.h"
#include "services/localization/LocalizationManager.h"

#include <fmt/format.h>

#include <algorithm>

namespace fortsack {

void HeroesScreen::Describe(Fields& fields) {
    UIScreen<>::Describe(fields);
    fields("heroName", heroName);
    fields("powerName", powerName);
    fields("currentLevel", currentLevel);
    fields("levelTemplate", levelTemplate);
    fields("powerDescription", powerDescription);
    fields("heroFullImage", heroFullImage);
    fields("heroViewPrefab", heroViewPrefab);
    fields("currentAttack", currentAttack);
    fields("attackTemplate", attackTemplate);
    fields("attackMultiplier", attackMultiplier);
    fields("currentDefense", currentDefense);
    fields("defenseTemplate", defenseTemplate);
    fields("defenseMultiplier", defenseMultiplier);
    fields("missionDescription", missionDescription);
    fields("missionProgressionRoot", missionProgressionRoot);
    fields("missionProgressionBar", missionProgressionBar);
    fields("missionProgressionText", missionProgressionText);
    fields("levelBarText", levelBarText);
    fields.Required("levelUpCurrency", levelUpCurrency);
    fields("levelBarRoot", levelBarRoot);
    fields("buttonsRoot", buttonsRoot);
    fields.Required("selectButton", selectButton);
    fields("selectButtonText", selectButtonText);
    fields.Required("levelUpButton", levelUpButton);
    fields("levelUpCost", levelUpCost);
    fields("levelUpTemplate", levelUpTemplate);
    fields.Required("cardPrefab", cardPrefab);
    fields.Required("cardsRoot", cardsRoot);
    fields.Inject(_playerModel);
    fields.Inject(_uiFrame);
    fields.Inject(_defaultCamera, BootInstaller::CameraId);
    // Registered by name, so that content such as an animation clip can call these methods with a
    // string.
    fields.Action("LevelUpStat", this, &HeroesScreen::LevelUpStat);
    fields.Action("ToggleLockActiveHero", this, &HeroesScreen::ToggleLockActiveHero);
}

void HeroesScreen::Wake() {
    _animator = GetNode().Find<Animator>();
    selectButton->clicked.Set(this, [this] { OnHeroSelected(); });
    levelUpButton->clicked.Set(this, [this] { OnHeroLevelUp(); });
}

void HeroesScreen::OnOpening() {
    // The world behind the home is put away while this tab shows: the screen's own camera clears the view.
    if (Camera* camera = _defaultCamera)
        camera->GetNode().SetActive(true);
}

void HeroesScreen::OnOpened() {
    if (UIFrame* frame = _uiFrame)
        frame->Open<CurrencyHudScreen>();
    if (SoundManager* sound = SoundManager::Instance())
        sound->PlayMenuMusic();

    PowerManager* powers = PowerManager::Instance();
    // Cards are built once. Later openings only redraw them, so the order from the first build
    // stays even if a hero has been unlocked since.
    if (!_availablePortraits.empty()) {
        RefreshAllPortraits();
    } else if (powers) {
        std::vector<std::shared_ptr<PowerData>> heroes = powers->AvailablePowers();
        // Null entries go first, because the comparison below dereferences both sides.
        std::erase(heroes, nullptr);
        // Unlocked first, then by name.
        std::stable_sort(heroes.begin(), heroes.end(), [](const auto& a, const auto& b) {
            // An unlocked "Zed" comes before a locked "Ana"; within each group names compare by
            // character code. The stable sort keeps heroes with equal names in the manager's
            // order.
            const bool aLocked = a->IsLocked(), bLocked = b->IsLocked();
            return aLocked != bLocked ? !aLocked : a->powerName < b->powerName;
        });
        for (const std::shared_ptr<PowerData>& data : heroes) {
            Node& card = cardPrefab.Instantiate(cardsRoot.Get());
            card.name = fmt::format("HeroPortrait{}", EnumName(data->powerType));
            HeroPortrait* portrait = card.Find<HeroPortrait>();
            if (!portrait)
                continue;
            // Data is set before the card joins the list. The rest of the screen dereferences
            // `GetPowerData()` of listed cards without a check, and relies on this.
            portrait->Init(data);
            portrait->OnHeroActivated.Add(this, [this](HeroPortrait& chosen) { OnHeroActivated(chosen); });
            _availablePortraits.emplace_back(portrait);
        }
    }

    if (!_availablePortraits.empty()) {
        HeroPortrait* selected = nullptr;
        if (powers)
            for (const Ref<HeroPortrait>& portrait : _availablePortraits)
                if (portrait && portrait->GetPowerData()->powerType == powers->Power())
                    selected = portrait;
        // Activation comes first, as `OnHeroSelected` works on the active card. When no card
        // matches the stored power, the first card is only shown in detail and nothing is selected
        // or stored.
        if (selected) {
            OnHeroActivated(*selected);
            OnHeroSelected();
        } else if (HeroPortrait* first = _availablePortraits.front()) {
            OnHeroActivated(*first);
        }
    }

    // On the first opening the stage is made after a card was activated, so the refreshes above
    // had no view to put a model in.
    if (HeroView* view = _heroView) {
        view->GetNode().SetActive(true);
    } else if (heroViewPrefab) {
        // Far from the world, where no other camera looks.
        Node& stage = heroViewPrefab.Instantiate();
        // The texture exists only once the view's `Wake` has run, and the image is given it a
        // single time, when the stage is made.
        _heroView = stage.Find<HeroView>();
        if (UiRawImage* image = heroFullImage; image && _heroView)
            image->SetTexture(_heroView->TargetTexture());
    }
    // Needed even though activation already refreshed the panel: this is the call that puts the
    // first hero's model on the new stage.
    RefreshHeroScreen(_activePortrait);
}

void HeroesScreen::OnClosing() {
    if (Camera* camera = _defaultCamera)
        camera->GetNode().SetActive(false);
    if (UIFrame* frame = _uiFrame)
        frame->TryClose<CurrencyHudScreen>();
    // With no active card, the button handlers and late `LevelUpStat` calls from the animator
    // return early. The selected card is remembered, and the stage is only hidden, which keeps its
    // models.
    _activePortrait = nullptr;
    if (HeroView* view = _heroView)
        view->GetNode().SetActive(false);
}

// The pattern comes from content, so a bad one falls back to the plain number without decimals:
// 12.6 becomes "13".
std::string HeroesScreen::StatText(const std::string& pattern, float value) const {
    try {
        return fmt::format(fmt::runtime(pattern), value);
    } catch (const fmt::format_error&) {
        return fmt::format("{:.0f}", value);
    }
}

// With no active card the first call does nothing, while the cards are still redrawn.
void HeroesScreen::RefreshScreen() {
    RefreshHeroScreen(_activePortrait);
    RefreshAllPortraits();
}

void HeroesScreen::RefreshAllPortraits() {
    for (const Ref<HeroPortrait>& portrait : _availablePortraits)
        if (HeroPortrait* card = portrait)
            card->Refresh();
}

// `portrait` has to be the active card or null: `RefreshLevelUpButton` below reads
// `_activePortrait` and not this parameter, so any other card would show one hero's details with
// another hero's cost.
void HeroesScreen::RefreshHeroScreen(HeroPortrait* portrait) {
    if (!portrait || !portrait->GetPowerData())
        return;
    PowerData& data = *portrait->GetPowerData();
    const int level = data.CurrentLevel();
    const std::string name = data.GetPowerName();
    if (Text* text = currentLevel)
        text->SetText(
            FillTemplate(LocalizationManager::GetLocalizedValue("hero-level", levelTemplate), level));
    if (Text* text = heroName)
        text->SetText(name);
    if (Text* text = powerName)
        text->SetText(name);
    if (Text* text = powerDescription)
        text->SetText(data.GetPowerDescription());

    // A hero's power object of its own, only to read its factors at the stored level.
    if (const std::unique_ptr<Power> power = data.GetPower(true)) {
        // The factor is scaled for display only: 1.25 with a multiplier of 100 reads as 125.
        if (Text* text = currentAttack)
            text->SetText(StatText(attackTemplate,
                                   power->CurrentDamageMultiplier() * static_cast<float>(attackMultiplier)));
        if (Text* text = currentDefense)
            text->SetText(StatText(defenseTemplate,
                                   power->CurrentHealthMultiplier() * static_cast<float>(defenseMultiplier)));
    }
    if (Text* text = levelBarText)
        text->SetText(HeroLevelText(level));

    // The button is off for the hero already selected, and its text says so. `OnHeroSelected`
    // therefore sets `_selectedPortrait` before it refreshes the panel.
    const bool selected = portrait == _selectedPortrait.Get();
    selectButton->SetInteractable(!selected);
    if (Text* text = selectButtonText)
        text->SetText(selected ? LocalizationManager::GetLocalizedValue("hero-selected", "Selected")
                               : LocalizationManager::GetLocalizedValue("hero-select", "Select"));
    RefreshLevelUpButton();

    // The two groups exclude each other: an unlocked hero shows its buttons and level bar, a
    // locked one its mission text and progress.
    const bool locked = data.IsLocked();
    if (Node* node = buttonsRoot)
        node->SetActive(!locked);
    if (Node* node = levelBarRoot)
        node->SetActive(!locked);
    if (Text* text = missionDescription)
        text->GetNode().SetActive(locked);
    if (Node* node = missionProgressionRoot)
        node->SetActive(locked);
    // Filled in whenever there is a mission, even for an unlocked hero, whose mission widgets were
    // just hidden.
    if (const MissionData* mission = data.MissionToUnlock()) {
        if (Text* text = missionDescription)
            text->SetText(mission->GetMissionDescription());
        if (MultiImageFill* bar = missionProgressionBar)
            bar->FillAmount(mission->MissionPercent());
        if (Text* text = missionProgressionText)
            text->SetText(fmt::format("{0} / {1}", mission->CurrentValue(), mission->valueToReach));
    }

    // There is no view yet during the first opening's early refreshes, hence the check.
    if (HeroView* view = _heroView)
        view->Refresh(data);
    portrait->Refresh();
}

// Clears the flag on every other card, so at most one is active. Each `IsActive` call also redraws
// its card.
void HeroesScreen::OnHeroActivated(HeroPortrait& portrait) {
    for (const Ref<HeroPortrait>& card : _availablePortraits)
        if (HeroPortrait* live = card)
            live->IsActive(live == &portrait);
    // Set before the refresh, which reads the level-up cost through this member.
    _activePortrait = &portrait;
    RefreshHeroScreen(&portrait);
}

void HeroesScreen::OnHeroSelected() {
    HeroPortrait* active = _activePortrait;
    if (!active)
        return;
    // Selection is exclusive in the same way as activation, but follows the active card, so a hero
    // has to be shown in detail before it can be selected.
    for (const Ref<HeroPortrait>& card : _availablePortraits)
        if (HeroPortrait* live = card)
            live->IsSelected(live == active);
    _selectedPortrait = active;
    // Stored at once; the level's power object follows at the next level.
    if (PowerManager* powers = PowerManager::Instance())
        powers->Power(active->GetPowerData()->powerType);
    RefreshHeroScreen(active);
}

// Gives 0 without a player model or a currency, which leaves the level-up button usable only at a
// cost of 0 or less.
int HeroesScreen::CurrencyValue() const {
    const PlayerModel* model = _playerModel;
    return model && levelUpCurrency ? model->GetCurrencyValue(*levelUpCurrency) : 0;
}

void HeroesScreen::RefreshLevelUpButton() {
    HeroPortrait* active = _activePortrait;
    if (!active)
        return;
    // A balance equal to the cost is enough: 100 coins allow a level-up that costs 100.
    const int cost = active->GetPowerData()->CurrentCost();
    levelUpButton->SetInteractable(CurrencyValue() >= cost);
    if (Text* text = levelUpCost)
        text->SetText(FillTemplate(levelUpTemplate, cost));
}

// The balance is checked again here, so the charge doesn't rely on the button's state having been
// refreshed since the balance last changed.
void HeroesScreen::OnHeroLevelUp() {
    HeroPortrait* active = _activePortrait;
    PlayerModel* model = _playerModel;
    if (!active || !model)
        return;
    PowerData& data = *active->GetPowerData();
    // Read before `LevelUp`, so that the amount charged is the one compared with the balance and
    // not the next level's cost.
    const int cost = data.CurrentCost();
    if (CurrencyValue() < cost)
        return;
    model->ChangeCurrency(*levelUpCurrency, -cost);
    data.LevelUp();
    // The level-up clip shows the new figures as it plays, through `LevelUpStat`.
    if (Animator* animator = _animator)
        animator->SetTrigger("OnLevelUp");
    // The button shows the next cost and compares it with the reduced balance at once, without
    // waiting for the clip.
    RefreshLevelUpButton();
}

// Updates one figure for each call, so that a clip can reveal them in turn. Names match exactly,
// case included; "attack" or any unknown name changes nothing.
void HeroesScreen::LevelUpStat(std::string_view stat) {
    HeroPortrait* active = _activePortrait;
    if (!active || stat.empty())
        return;
    PowerData& data = *active->GetPowerData();
    // Handled before a power object is made, as the level is read straight from the data. This
    // step also redraws the card, whose level text would otherwise lag behind the panel.
    if (stat == "Level") {
        if (Text* text = levelBarText)
            text->SetText(HeroLevelText(data.CurrentLevel()));
        if (Text* text = currentLevel)
            text->SetText(FillTemplate(LocalizationManager::GetLocalizedValue("hero-level", levelTemplate),
                                       data.CurrentLevel()));
        active->Refresh();
        return;
    }
    // A fresh object on each call, so its factors are read after the level-up; it is destroyed
    // when the method returns.
    const std::unique_ptr<Power> power = data.GetPower(true);
    if (!power)
        return;
    if (stat == "Attack") {
        if (Text* text = currentAttack)
            text->SetText(StatText(attackTemplate,
                                   power->CurrentDamageMultiplier() * static_cast<float>(attackMultiplier)));
    } else if (stat == "Defense") {
        if (Text* text = currentDefense)
            text->SetText(StatText(defenseTemplate,
                                   power->CurrentHealthMultiplier() * static_cast<float>(defenseMultiplier)));
    }
}

void HeroesScreen::ToggleLockActiveHero() {
    HeroPortrait* active = _activePortrait;
    if (!active)
        return;
    PowerData& data = *active->GetPowerData();
    if (data.IsLocked())
        data.UnlockPower();
    else
        data.LockPower();
    // The lock decides which widget groups show, so the whole panel is redrawn, and the card's
    // portrait with it.
    RefreshHeroScreen(active);
}

template class Registered<HeroesScreen>;

} // namespace fortsack
