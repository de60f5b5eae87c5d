#pragma once

#include "engine/scene/Component.h"

#include <functional>
#include <string_view>

namespace fortsack {

/// A card that the publisher SDK's stand-in draws over the game where the SDK would show its own page (its
/// privacy settings, the answer of the store): closed by its button (bound to `SdkCard.Close`) or the back
/// key, either of which runs the caller's callback.
class SdkCard final : public Component {
public:
    static constexpr std::string_view Privacy = "Sdk/Privacy";
    static constexpr std::string_view NothingToRestore = "Sdk/NothingToRestore";

    void Describe(Fields& fields) override;
    void Update() override;

    /// The card of that template, made on first use and kept across scenes, shown; `onClose` runs when the
    /// player closes it.
    static void Open(std::string_view templateName, std::function<void()> onClose);
    void Close();

private:
    std::function<void()> _onClose;
};

} // namespace fortsack
