/*
 * Looks up a gate's colour from its operation and number, and names the stored fields of the theme
 * and its entries.
 */
#include "gameplay/crowd/gates/GrowthEffectorTheme.h"

#include "engine/content/Registered.h"

namespace fortsack {

void MultiplierColor::Describe(Fields& fields) {
    fields("multiplier", multiplier);
    fields("color", color);
}

void GrowthEffectorTheme::Describe(Fields& fields) {
    fields("colors", colors);
    fields("subtractColor", subtractColor);
    fields("fallback", fallback);
    fields("alpha", alpha);
}

Color GrowthEffectorTheme::Get(GrowthOperation operation, int value) const {
    Color color = fallback;
    if (operation == GrowthOperation::Subtract)
        color = subtractColor;
    else
        for (const MultiplierColor& entry : colors)
            if (entry.Multiplier() == value) {
                // The first entry for a number wins, so a duplicate further down has no effect; a
                // number without an entry keeps the fallback.
                color = entry.GetColor();
                break;
            }
    // Replaces the alpha of whichever colour was chosen.
    color.a = alpha;
    return color;
}

template class Registered<GrowthEffectorTheme>;

} // namespace fortsack
