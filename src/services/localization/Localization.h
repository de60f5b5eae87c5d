#pragma once

#include "engine/core/Event.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace fortsack {

/// The library of translations behind the game's text lookup. It reads "LocData" on first use and keeps it
/// until the game quits. This edition answers every key with its simplified Chinese ("ZH-CN") text,
/// whatever language is selected; the language decides only the direction of writing.
class Localization {
public:
    /// The language whose texts every lookup gives.
    static constexpr std::string_view ShownLanguage = "ZH-CN";

    /// The key's text, or empty, with an error logged, for a key the sheet lacks.
    static std::string GetTranslation(std::string_view key, std::string_view languageCode = {},
                                      bool logError = true);
    static void SetLanguage(std::string_view code);
    /// Raises `languageChanged`; labels listen to it.
    static void TranslateAll();
    static bool KeyExist(std::string_view key);
    /// The forced language when one is set, else the chosen one.
    static std::string LanguageCode();
    static bool IsRightToLeftLanguage();
    /// Whether a table of translations was loaded.
    static bool IsValid();
    static const std::vector<std::string>& LanguageCodes();
    static const std::vector<std::string>& TranslationKeys();
    /// Forgets the loaded table.
    static void Dispose();

    /// The library's code of a device language ("zh" is "ZH-CN", others "EN" unless listed).
    static std::string FromDeviceLanguage(std::string_view language);

    static inline Event<> languageChanged;
    /// Set to show one language whatever is chosen.
    static inline std::optional<std::string> forcedLanguage;

private:
    static void EnsureLoaded();
    /// The key's text of greatest rough length over every language.
    static std::string LongestText(std::string_view key);

    using Registry = std::map<std::string, std::string, std::less<>>;

    static inline bool _loaded = false;
    static inline std::string _languageCode = "EN";
    static inline std::vector<std::string> _languageCodes;
    static inline std::vector<std::string> _translationKeys;
    // Texts by upper-case language code, then by key; empty without a table.
    static inline std::map<std::string, Registry, std::less<>> _set;
};

} // namespace fortsack
