/*
 * Looks a text up by key and can put a number in its first {0}: "Level {0}" with 7 becomes "Level
 * 7". A text without the slot comes back unchanged.
 */
#include "flow/screens/RunTexts.h"

#include "services/localization/LocalizationManager.h"

namespace fortsack {

std::string RunText(std::string_view key, std::string_view english) {
    return LocalizationManager::GetLocalizedValue(key, english, true);
}

std::string RunText(std::string_view key, std::string_view english, int value) {
    std::string text = RunText(key, english);
    constexpr std::string_view Slot = "{0}";
    if (const std::size_t at = text.find(Slot); at != std::string::npos)
        text.replace(at, Slot.size(), std::to_string(value));
    return text;
}

} // namespace fortsack
