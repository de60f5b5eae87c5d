#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

#include <string>
#include <vector>

namespace fortsack {

class TextField;

/// Masks the listed words in the text field of its node: each occurrence becomes as many asterisks as the
/// word has characters. Matching is exact and case-sensitive, so a one-character entry is masked wherever it
/// occurs. The list is content ("Settings/SensitiveWords").
class FilterHelp final : public Component {
public:
    void Wake() override;
    void Start() override;

    /// Masks the listed words of `t` in the field.
    void OnValueChanged(const std::string& t);

    /// The text with every listed word masked.
    static std::string Mask(std::string text, const std::vector<std::string>& words);

private:
    std::vector<std::string> _sentiWords;
    Ref<TextField> _field;
};

} // namespace fortsack
