#pragma once

#include "engine/scene/Component.h"

namespace fortsack {

class TouchManager;
class UiRect;

/// A hand image that sits under the finger while it touches the screen.
class AdHand : public Component {
public:
    void Describe(Fields& fields) override;
    void Wake() override;
    void WhenDestroyed() override;

private:
    Ref<TouchManager> _input;
    Ref<UiRect> _hand;

    void Follow();
};

} // namespace fortsack
