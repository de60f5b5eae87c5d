#pragma once

#include "engine/scene/Component.h"

#include <vector>

namespace fortsack {

class UiImage;

/// Fills several images together, as one bar drawn in pieces: an amount from 0 to 1 maps onto a fill from
/// `minFill` to `maxFill`, so that an empty bar still shows its start.
class MultiImageFill : public Component {
public:
    void Describe(Fields& fields) override;
    /// Without authored images, it fills every live image of its own and its children.
    void Wake() override;

    float FillAmount() const { return _fillAmount; }
    void FillAmount(float amount);

    float minFill = 0.3f;
    float maxFill = 1;
    std::vector<Ref<UiImage>> fillImages;

private:
    float _fillAmount = 0;
};

} // namespace fortsack
