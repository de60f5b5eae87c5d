#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"

#include <memory>

namespace fortsack {

class Sprite;
class Text;
class UiImage;

/// One dot of a level progress bar: passed, current or still ahead, with the level's number or a gem.
class ProgressLevel final : public Component {
public:
    /// Level numbers above this show a gem instead of their number on the classic bar.
    static constexpr int NumberedLevels = 10;
    /// Survival levels that are multiples of this show the icon on a larger dot.
    static constexpr int SurvivalMilestone = 10;
    static constexpr float DotSize = 30;

    void Describe(Fields& fields) override;

    /// The classic bar's form: the dot's state from whether it is passed and whether it is the current level.
    void Setup(bool passed, bool current);
    /// The survival strip's form: the dot of a survival level.
    void Setup(int level, bool current);

private:
    void PaintLabel(const Color& color);

    Ref<Text> _levelLabel;
    Ref<UiImage> _image;
    Ref<UiImage> _icon;
    Ref<UiImage> _gem;
    Ref<UiImage> _crown;
    std::shared_ptr<Sprite> _passedLevel;
    std::shared_ptr<Sprite> _nextLevel;
    std::shared_ptr<Sprite> _currentLevel;
    Color _textColor;
    Color _currentColor;
};

} // namespace fortsack
