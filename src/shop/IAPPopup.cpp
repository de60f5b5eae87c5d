/*
 * Keeps the popup that woke last reachable through `view` and stores what it is to offer.
 */
#include "shop/IAPPopup.h"

#include "engine/content/Registered.h"

namespace fortsack {

void IAPPopup::Wake() {
    view = this;
    ViewScript::Wake();
}

void IAPPopup::WhenDestroyed() {
    // A later popup may have taken `view` over, and its entry must stay.
    if (view.Get() == this)
        view = nullptr;
}

void IAPPopup::Init(const std::string& product, const std::string& text, std::shared_ptr<Sprite> picture) {
    productId = product;
    title = text;
    sprite = std::move(picture);
}

template class Registered<IAPPopup>;

} // namespace fortsack
