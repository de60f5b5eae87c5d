#pragma once

#include "flow/screens/ViewScript.h"

#include <memory>
#include <string>

namespace fortsack {

class Sprite;

/// The shop's offer of one product: its picture and title, bought through the publisher. This edition sells
/// nothing and places no such popup, so `view` stays empty and nothing offers a purchase.
class IAPPopup : public ViewScript {
public:
    static inline Ref<IAPPopup> view;

    void Wake() override;
    void WhenDestroyed() override;

    /// The product that the next showing offers.
    void Init(const std::string& productId, const std::string& title, std::shared_ptr<Sprite> sprite);

    std::string productId;
    std::string title;
    std::shared_ptr<Sprite> sprite;
};

} // namespace fortsack
