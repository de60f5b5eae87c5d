#pragma once

#include "engine/math/Color.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"

#include <vector>

namespace fortsack {

class Button;
class Text;
class UiRect;

/// One tile of the bonus picker: the multiplier it pays, shown as "x2", lit while the arrow is on it.
class BonusRVLabelScript : public Component {
public:
    void Describe(Fields& fields) override;
    void Start() override;

    void RefreshLabel();
    void Hilight(bool on);

    float multiplier = 1;
    Ref<Text> label;
    Ref<UiRect> rectTRN;
    Color normal = Color(1, 1, 1, 1);
    Color hilite = Color(1, 0.82f, 0.25f, 1);
};

/// The won level's bonus multiplier: an arrow swings over five tiles, and a tap on the watch button stops it
/// and offers the tile under it for a video; the close button, which comes after a while, declines.
class BonusRVScript : public Component {
public:
    /// The arrow swings this far to each side of the centre, in the tiles' units.
    static constexpr float SwingReach = 75;
    static constexpr float SwingSpeed = 180;
    static constexpr float CloseAfterSeconds = 3;
    /// The tiles' multipliers from left to right, except in the cohort that authors its own.
    static constexpr float DefaultMultipliers[] = {2, 3, 5, 3, 2};

    void Describe(Fields& fields) override;
    void Update() override;

    void Show();
    void Hide();
    void ShowClose();
    /// Stops the arrow and asks for the video of the tile under it.
    void BonusButtonTapped();
    /// Declines the bonus: the level's coins are banked as they are.
    void CancelButtonTapped();

    /// Whether the point lies within the rectangle's half extents of its anchored position, edges included.
    static bool IsPointInRT(Vec2 point, const UiRect& rect);

    BonusRVLabelScript* CurrentBonus() const { return currentBonus; }
    bool Clickable() const { return clickable; }
    float TotalBonus() const { return totalBonus; }

private:
    /// Places the arrow for the angle and makes the tile under it current.
    void Swing();

    std::vector<Ref<BonusRVLabelScript>> labels;
    Ref<BonusRVLabelScript> currentBonus;
    Ref<Node> parent;
    Ref<Node> closeButton;
    Ref<UiRect> arrow;
    Ref<Text> buttonLabel;
    Ref<Button> button;
    bool clickable = false;
    float speed = SwingSpeed;
    int bonus = 0;
    float totalBonus = 0;
    float angle = 0;
};

} // namespace fortsack
