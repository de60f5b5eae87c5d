#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

#include <string>

namespace fortsack {

class Text;
class WorldText;

/// Shows the localised text of a key on the label of its node, canvas or world text, and follows changes of
/// language. A label given an empty key is one that code writes: it is left alone.
class LocalizedText final : public Component {
public:
    void Describe(Fields& fields) override;
    void WhenEnabled() override;
    void WhenDisabled() override;

    /// Sets the label to `prefix` and the key's text. Without a label on the node it logs once and disables
    /// itself; with an empty key it does nothing.
    void Refresh();

private:
    std::string _key;
    std::string _defaultEnglish;
    bool _upperCase = false;
    std::string _prefix;
    Ref<Text> _text;
    Ref<WorldText> _worldText;
    bool _isInitialized = false;
};

} // namespace fortsack
