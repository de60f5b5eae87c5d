#pragma once

#include "engine/scene/Component.h"

#include <functional>

namespace fortsack {

/// The publisher SDK's privacy settings: a card that says what the game keeps and who shows its ads, and
/// closes with its button (bound to `PrivacyPanel.Close`) or the back key.
class PrivacyPanel final : public Component {
public:
    /// The card, made from "Sdk/Privacy" under the SDK's root object on first use, and shown; `onClosed`
    /// runs once, on the frame after it closes. Without the SDK's root object there is no card, and
    /// `onClosed` runs on the next frame.
    static void Open(std::function<void()> onClosed);
    void Describe(Fields& fields) override;
    /// The back key closes it too.
    void Update() override;
    void Close();

private:
    std::function<void()> _onClosed;
};

} // namespace fortsack
