#pragma once

#include "flow/screens/ViewScript.h"
#include "gameplay/level/powers/PowerType.h"
#include "sdk/publisher/IPurchaseDelegate.h"

#include <memory>
#include <string>
#include <vector>

namespace fortsack {

class PowerButtonScript;
class ScrollView;
class Sprite;
class UiImage;
class UiRect;

/// The panel of the crowd's powers, opened from the upgrade and settings screens: a scrolling list of power
/// buttons, each with its unlock mission, and the picture of the selected power. Of the two authored panels
/// only the one that fits the store lives: "IAPPowerScreen" while purchases are on, else "NewPowerScreen".
/// It hears the purchases of the products that unlock powers.
class PowerView : public ViewScript, public IPurchaseDelegate {
public:
    static constexpr const char* PurchasePanelName = "IAPPowerScreen";
    static constexpr const char* PlainPanelName = "NewPowerScreen";
    /// Seconds between the animations of two buttons in a row.
    static constexpr float Stagger = 0.15f;

    /// The living panel, once it has started.
    static inline Ref<PowerView> view;

    void Describe(Fields& fields) override;
    void Start() override;
    void WhenDestroyed() override;
    /// Shows the buttons with the selection, grows the progress they gained and locks the sand cutter.
    void Show() override;
    void Hide() override;

    /// Stores the selection and shows its picture; `refresh` shows the panel again.
    void SetPower(PowerType type, bool refresh);
    /// Scrolls the list so that the rectangle lies at its top, after a fresh layout.
    void SnapTo(const UiRect& target);
    void PurchaseProduct(const std::string& productId);
    void RestoreButtonTapped();
    void PowerButtonTapped();

    void OnInitializeSuccess() override;
    void OnInitializeFailure(const std::string& reason) override;
    /// The publisher's first product unlocks every power, another product its button's power.
    void OnPurchaseComplete(const std::string& productId) override;
    void OnPurchaseFailure(const std::string& productId, const std::string& reason,
                           const std::string& text) override;

    const std::vector<Ref<PowerButtonScript>>& Buttons() const { return _buttons; }

private:
    /// The selected power's picture.
    void ShowSelected(PowerType type);

    std::vector<Ref<PowerButtonScript>> _buttons;
    Ref<UiImage> _buttonImage;
    /// By power number, `none` first.
    std::vector<std::shared_ptr<Sprite>> _powerSprites;
    Ref<ScrollView> _scroller;
};

} // namespace fortsack
