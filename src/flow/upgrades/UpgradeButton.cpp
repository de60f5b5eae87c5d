/*
 * Passes the parts of an upgrade button to the field list under fixed names; the upgrade screen
 * and the upgrade popup fill them in and test each part for null before touching it.
 */
#include "flow/upgrades/UpgradeButton.h"

#include "ads/SkipitDisplay.h"
#include "engine/content/Registered.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"

namespace fortsack {

template class Registered<UpgradeButton>;

void UpgradeButton::Describe(Fields& fields) {
    fields("button", button);
    fields("image", image);
    fields("ImageReplacementText", ImageReplacementText);
    fields("priceText", priceText);
    fields("videoText", videoText);
    fields("levelText", levelText);
    fields("buttonText", buttonText);
    fields("UpgradeArrow", UpgradeArrow);
    fields("skipitDisplay", skipitDisplay);
}

} // namespace fortsack
