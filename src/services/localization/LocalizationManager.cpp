/*
 * Stands between the game and the localisation library: it maps device languages to game codes and
 * those to library codes, and adds the fallbacks for missing texts. On waking, the first instance
 * sets the device's language. The lookups are static and need no instance.
 */
#include "services/localization/LocalizationManager.h"

#include "engine/content/Registered.h"
#include "engine/core/Log.h"
#include "engine/device/Device.h"
#include "engine/scene/Node.h"
#include "engine/storage/Preferences.h"
#include "services/localization/Localization.h"

#include <algorithm>
#include <array>
#include <utility>

namespace fortsack {

void LocalizationManager::Wake() {
    // A second instance switches itself off and returns before `SetLanguage`, so it can't undo a
    // language chosen since the first one woke.
    if (_instance && _instance.Get() != this) {
        GetNode().SetActive(false);
        return;
    }
    _instance = this;
    const std::string code = GetCurrentDeviceLanguageCode();
    Log::Info("•••Current Language:{}", code);
    SetLanguage(code);
}

std::string LocalizationManager::GetLocalizedValue(std::string_view key, std::string_view defaultEnglish,
                                                   bool upperCase) {
    // An empty text counts as missing. With key "play" and no default the result is "play", or
    // "PLAY" when upper case is asked for.
    std::string text = Localization::GetTranslation(key);
    if (text.empty())
        text = defaultEnglish.empty() ? std::string(key) : std::string(defaultEnglish);
    return upperCase ? ToUpper(text) : text;
}

void LocalizationManager::SetLanguage(std::string_view code) {
    // Labels follow the library's language event.
    Localization::SetLanguage(LanguageCode(code));
    // Raised after the library has the new code, so listeners that ask it for the language get the
    // new one.
    LanguageChanged();
}

void LocalizationManager::ChangeTestingLanguage(std::string_view language) {
    Preferences::SetInt("GDPR", 0);
    Preferences::SetString("language_test", language);
    // The empty string is stored too; it is only here that it turns into the device's language.
    SetLanguage(language.empty() ? GetCurrentDeviceLanguageCode() : std::string(language));
}

std::string LocalizationManager::GetCurrentDeviceLanguageCode() {
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 12> codes{{
        {"zh", "zh-Hans"},
        {"zh-Hant", "zh-Hant"},
        {"fr", "fr"},
        {"de", "de"},
        {"id", "id"},
        {"it", "it"},
        {"ja", "ja"},
        {"ko", "ko"},
        {"pt", "pt"},
        {"ru", "ru"},
        {"es", "es"},
        {"sv", "sv"},
    }};
    const std::string language = Device::Get().Language();
    // The match is exact: "zh" gives "zh-Hans", while a form outside the table, such as "pt-BR",
    // gives "en".
    for (const auto& [device, code] : codes)
        if (language == device)
            return std::string(code);
    return "en";
}

std::string LocalizationManager::LanguageCode(std::string_view code) {
    if (code == "zh-Hans")
        return "ZH-CN";
    if (code == "zh-Hant")
        return "ZH-TW";
    return ToUpper(code);
}

std::string LocalizationManager::ToUpper(std::string_view text) {
    std::string upper(text);
    // It works byte by byte without the locale. The bytes of multi-byte UTF-8 characters lie
    // outside a to z, so Chinese or accented text comes through whole.
    std::ranges::transform(upper, upper.begin(),
                           [](char c) { return c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c; });
    return upper;
}

template class Registered<LocalizationManager>;

} // namespace fortsack
