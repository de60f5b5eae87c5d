/*
 * Styles one dot of a level bar through two Setup forms, chosen by the type of the first argument:
 * a bool gives the classic bar, an int the survival strip. Both repaint the label in the plain
 * colour first, so a dot reused after being current loses its highlight.
 */
#include "flow/rewards/ProgressLevel.h"

#include "app/KvPlayerData.h"
#include "engine/content/Registered.h"
#include "engine/scene/Node.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiRect.h"

#include <string>

namespace fortsack {

template class Registered<ProgressLevel>;

namespace {

void ShowNode(Component* component, bool shown) {
    if (component)
        component->GetNode().SetActive(shown);
}

} // namespace

void ProgressLevel::Describe(Fields& fields) {
    fields("levelLabel", _levelLabel);
    fields.Required("image", _image);
    fields("icon", _icon);
    fields("gem", _gem);
    fields("crown", _crown);
    fields("passedLevel", _passedLevel);
    fields("nextLevel", _nextLevel);
    fields("currentLevel", _currentLevel);
    fields("textColor", _textColor);
    fields("currentColor", _currentColor);
}

void ProgressLevel::PaintLabel(const Color& color) {
    if (_levelLabel)
        _levelLabel->SetColor(color);
    if (_icon)
        _icon->SetColor(color);
}

void ProgressLevel::Setup(bool passed, bool current) {
    if (_gem) {
        // This tests the player's level number, not the dot's, so the dots of a bar switch from
        // numbers to gems together, at level number 11.
        const bool gems = KvPlayerData::levelNumber() > NumberedLevels;
        _gem->GetNode().SetActive(gems);
        ShowNode(_levelLabel.Get(), !gems);
    }
    PaintLabel(_textColor);
    // Tested first, so current has no effect on the picture of a dot that isn't passed.
    if (!passed) {
        _image->SetSprite(_nextLevel);
    } else if (!current) {
        _image->SetSprite(_passedLevel);
    } else {
        _image->SetSprite(_currentLevel);
        PaintLabel(_currentColor);
    }
}

void ProgressLevel::Setup(int level, bool current) {
    if (_levelLabel)
        _levelLabel->SetText(std::to_string(level));
    PaintLabel(_textColor);
    _image->SetSprite(_nextLevel);
    // Level 20 is a milestone: its icon replaces the number, and the size becomes 30 * 1.4 = 42 by
    // 30 * 1.3 = 39. Level 21 keeps its number at 33 by 30.
    const bool milestone = level % SurvivalMilestone == 0;
    ShowNode(_icon.Get(), milestone);
    ShowNode(_levelLabel.Get(), !milestone);
    const Vec3 scale = milestone ? Vec3(1.4f, 1.3f, 1) : Vec3(1.1f, 1, 1);
    _image->GetNode().SetLocalScale(scale);
    ShowNode(_crown.Get(), level == KvPlayerData::bestSurvivalLevel());
    if (UiRect* rect = _image->GetNode().Find<UiRect>())
        rect->SetSizeDelta(Vec2(DotSize * scale.x, DotSize * scale.y));
    if (current) {
        _image->SetSprite(_currentLevel);
        PaintLabel(_currentColor);
    }
}

} // namespace fortsack
