/*
 * Connects the drawn parts of a mock ad to AdSdk: the card polls the remaining time each frame,
 * and the taps on skip and close are passed on to it.
 */
#include "sdk/adsdk/AdCard.h"

#include "engine/content/Registered.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "sdk/adsdk/AdSdk.h"

#include <cmath>

namespace fortsack {

void AdCard::Describe(Fields& fields) {
    fields("countdown", _countdown);
    fields("bar", _bar);
    fields("length", _length);
    fields.Action("Skip", this, &AdCard::Skip);
}

void AdCard::Update() {
    const double left = AdSdk::Get().SecondsLeft().value_or(0);
    // Rounded up, so 2.1 seconds left reads 3.
    if (Text* countdown = _countdown.Get())
        countdown->SetText(std::to_string(static_cast<int>(std::ceil(left))));
    // _length is the card's own, not the SDK's: 1.5 seconds left of 3 fills half.
    if (UiImage* bar = _bar.Get())
        bar->SetFillAmount(_length > 0 ? static_cast<float>(left / _length) : 0);
}

void AdCard::Skip() {
    AdSdk::Get().SkipShowing();
}

template class Registered<AdCard>;

void AdBannerClose::Describe(Fields& fields) {
    fields.Action("Close", this, &AdBannerClose::Close);
}

void AdBannerClose::Close() {
    AdSdk::Get().CloseNativeBanner();
}

template class Registered<AdBannerClose>;

} // namespace fortsack
