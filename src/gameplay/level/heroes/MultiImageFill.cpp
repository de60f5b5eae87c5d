/*
 * Spreads one amount over a list of images, either authored or gathered from the children on
 * waking.
 */
#include "gameplay/level/heroes/MultiImageFill.h"

#include "engine/content/Registered.h"
#include "engine/scene/Node.h"
#include "engine/ui/UiImage.h"

#include <algorithm>

namespace fortsack {

void MultiImageFill::Describe(Fields& fields) {
    fields("minFill", minFill);
    fields("maxFill", maxFill);
    fields("fillImages", fillImages);
}

void MultiImageFill::Wake() {
    // Dead entries go first, so that a list holding nothing else counts as empty and falls back to
    // the children.
    std::erase_if(fillImages, [](const Ref<UiImage>& image) { return !image; });
    if (fillImages.empty())
        for (UiImage* image : GetNode().AllInChildren<UiImage>())
            fillImages.emplace_back(image);
}

void MultiImageFill::FillAmount(float amount) {
    _fillAmount = amount;
    const float share = std::clamp(amount, 0.f, 1.f);
    // With the default limits, an amount of 0.5 gives 0.3 + 0.7 * 0.5 = 0.65.
    for (const Ref<UiImage>& image : fillImages)
        if (UiImage* live = image)
            live->SetFillAmount(minFill + (maxFill - minFill) * share);
}

template class Registered<MultiImageFill>;

} // namespace fortsack
