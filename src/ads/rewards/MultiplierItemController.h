#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace fortsack {

class Text;
class UiRect;

/// One tile of the reward multiplier picker: a multiplier, its "x2" caption and a highlight while the arrow
/// is over it.
class MultiplierItemController : public Component {
public:
    void Describe(Fields& fields) override;

    /// Takes the multiplier and shows it in its shortest form, as "x2" or "x1.5".
    void Initialize(float multiplier);
    void SetHighlightEnabled(bool on);

    /// The tile's rectangle, which the arrow is tested against.
    UiRect* RectTransform() const { return _rectTransform; }
    float Multiplier() const { return _multiplier; }

private:
    Ref<Text> _multiplierText;
    Color _normalColor{1, 1, 1, 1};
    Color _highlightColor{1, 0.82f, 0.2f, 1};
    Ref<UiRect> _rectTransform;
    float _multiplier = 1;
};

} // namespace fortsack
