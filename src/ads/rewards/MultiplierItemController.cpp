/*
 * Holds one multiplier and shows it as a caption whose colour tells whether the tile is lit.
 * RvMultiplierController hands it the value, switches the highlight and reads the value back for
 * the payout.
 */
#include "ads/rewards/MultiplierItemController.h"

#include "engine/content/Registered.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"

#include <fmt/format.h>

namespace fortsack {

void MultiplierItemController::Describe(Fields& fields) {
    fields("multiplierText", _multiplierText);
    fields("normalColor", _normalColor);
    fields("highlightColor", _highlightColor);
    fields("rectTransform", _rectTransform);
}

void MultiplierItemController::Initialize(float multiplier) {
    // Kept even without a text, since the payout reads it.
    _multiplier = multiplier;
    if (_multiplierText)
        _multiplierText->SetText(fmt::format("x{}", multiplier));
}

void MultiplierItemController::SetHighlightEnabled(bool on) {
    if (_multiplierText)
        _multiplierText->SetColor(on ? _highlightColor : _normalColor);
}

template class Registered<MultiplierItemController>;

} // namespace fortsack
