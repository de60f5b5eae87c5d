#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

#include <string>

namespace fortsack {

class Text;

/// Shows the localised text of a key on the label of its node, and follows changes of language.
class LocalizedText final : public Component {
public:
    void Describe(Fields& fields) override;
    void WhenEnabled() override;
    void WhenDisabled() override;

    /// Sets the label to `prefix` and the key's text. Without a label on the node it logs once and disables
    /// itself.
    void Refresh();

private:
    std::string _key;
    std::string _defaultEnglish;
    bool _upperCase = false;
    std::string _prefix;
    Ref<Text> _text;
    bool _isInitialized = false;
};

} // namespace fortsack
