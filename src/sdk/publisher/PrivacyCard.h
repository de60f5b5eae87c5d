#pragma once

#include "engine/scene/Component.h"

#include <functional>

namespace fortsack {

/// The publisher SDK's privacy settings as its stand-in draws them over the game: a card saying what the SDK
/// keeps, closed by its button (bound to `PrivacyCard.Close`), which runs the caller's callback.
class PrivacyCard final : public Component {
public:
    void Describe(Fields& fields) override;

    /// The card, made from "Sdk/Privacy" on first use and kept across scenes, shown; `onClose` runs when
    /// the player closes it.
    static void Open(std::function<void()> onClose);
    void Close();

private:
    std::function<void()> _onClose;
};

} // namespace fortsack
