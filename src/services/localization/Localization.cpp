/*
 * Turns the selected sheet of the localization content into one table of texts per upper-case
 * language code and answers lookups from these tables. Loading is lazy: the lookups go through
 * EnsureLoaded, directly or by way of TranslationKeys. SetLanguage changes the current code and
 * announces it, while GetTranslation reads its texts under ShownLanguage. Dispose, called when the
 * engine quits, empties the tables and lets a later lookup load them again.
 */
#include "services/localization/Localization.h"

#include "engine/Engine.h"
#include "engine/content/Content.h"
#include "engine/content/Registered.h"
#include "engine/core/Log.h"
#include "engine/device/Device.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "services/localization/LocalizationData.h"
#include "services/localization/LocalizationDebugger.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <utility>

namespace fortsack {
namespace {

constexpr std::string_view DataPath = "LocData";

// The parameter is an unsigned char because toupper is undefined for negative values, which bytes
// outside ASCII can have as plain char.
std::string Upper(std::string_view code) {
    std::string upper(code);
    std::ranges::transform(upper, upper.begin(), [](unsigned char c) { return std::toupper(c); });
    return upper;
}

} // namespace

void LocalizationRow::Describe(Fields& fields) {
    fields.Required("key", key);
    fields("translations", translations);
}

void LocalizationSheet::Describe(Fields& fields) {
    fields("name", name);
    fields.Required("languageCodes", languageCodes);
    fields.Required("translationRows", translationRows);
}

void LocalizationData::Describe(Fields& fields) {
    fields("selectedSheetIndex", selectedSheetIndex);
    fields.Required("sheetVersions", sheetVersions);
}

// Refuses a sheet whose row has more texts than there are languages, or that repeats a key. Rows
// with fewer texts pass; EnsureLoaded fills the gaps with empty strings.
void LocalizationData::Loaded() {
    for (const LocalizationSheet& sheet : sheetVersions) {
        std::vector<std::string> keys;
        for (const LocalizationRow& row : sheet.translationRows) {
            if (row.translations.size() > sheet.languageCodes.size())
                throw std::invalid_argument("translationRows: \"" + row.key +
                                            "\" has more texts than languages");
            keys.push_back(row.key);
        }
        // Sorting this copy brings equal keys together for the search and leaves the sheet's own
        // order alone. The list is new for each sheet, so two sheets may share keys.
        std::ranges::sort(keys);
        if (const auto twice = std::ranges::adjacent_find(keys); twice != keys.end())
            throw std::invalid_argument("translationRows: the key \"" + *twice + "\" comes twice");
    }
}

// An index past the end means the last sheet: 7 with three sheets gives the third. Negative values
// are turned away first, since as a size_t they would become huge. The pointer is valid only while
// this object and its sheets live.
const LocalizationSheet* LocalizationData::SelectedSheet() const {
    if (selectedSheetIndex < 0 || sheetVersions.empty())
        return nullptr;
    return &sheetVersions[std::min<std::size_t>(selectedSheetIndex, sheetVersions.size() - 1)];
}

template class Registered<LocalizationData>;

void Localization::EnsureLoaded() {
    if (_loaded)
        return;
    // Set before the work, because TranslateAll below can lead listeners back into GetTranslation,
    // which would start loading again. It also means that a failed load isn't repeated until
    // Dispose.
    _loaded = true;
    _languageCode = "EN";
    const std::shared_ptr<LocalizationData> data = Content::Find<LocalizationData>(DataPath);
    if (const LocalizationSheet* sheet = data ? data->SelectedSheet() : nullptr) {
        _languageCodes = sheet->languageCodes;
        for (const LocalizationRow& row : sheet->translationRows)
            _translationKeys.push_back(row.key);
        for (std::size_t column = 0; column < sheet->languageCodes.size(); ++column) {
            const std::string code = Upper(sheet->languageCodes[column]);
            // Compared in upper case, so "en" and "EN" are the same language; the first column
            // wins.
            if (_set.contains(code)) {
                Log::Error(
                    "Ignoring, You already have a language called [{}] in your google sheet (check row 3)!",
                    code);
                continue;
            }
            Registry& registry = _set[code];
            // A row too short for this column still gets an entry, so each language holds all the
            // keys.
            for (const LocalizationRow& row : sheet->translationRows)
                registry[row.key] =
                    column < row.translations.size() ? row.translations[column] : std::string();
        }
    }
    if (_set.empty()) {
        Log::Error("No valid Localization dataset could be load.");
        return;
    }
    const std::string device = FromDeviceLanguage(Device::Get().Language());
    if (_set.contains(device)) {
        _languageCode = device;
    } else {
        Log::Error("{} is not defined in the localization registry. Switching to English as default.",
                   device);
        _languageCode = "EN";
    }
    // Labels that are up already show their texts as soon as the table is there.
    TranslateAll();
    if (Device::Get().IsDebugBuild() && !LocalizationDebugger::Current()) {
        Node& debugger = Node::Create("LocalizationDebugger");
        Scenes::KeepAcrossScenes(debugger);
        debugger.Add<LocalizationDebugger>();
    }
    Engine::quitting.Add(&Dispose);
}

// The language and logging arguments have no effect. An unknown key is logged and gives an empty
// string, also in the debugger's longest-text mode, because the key is checked first.
std::string Localization::GetTranslation(std::string_view key, std::string_view /*languageCode*/,
                                         bool /*logError*/) {
    EnsureLoaded();
    if (!KeyExist(key)) {
        Log::Error("Key: <color=cyan>{}</color> doesn't exist.", key);
        return {};
    }
    if (const LocalizationDebugger* debugger = LocalizationDebugger::Current();
        debugger && debugger->longestStringModeEnabled)
        return LongestText(key);
    const auto language = _set.find(ShownLanguage);
    if (language == _set.end())
        return {};
    const auto text = language->second.find(key);
    return text == language->second.end() ? std::string() : text->second;
}

std::string Localization::LongestText(std::string_view key) {
    std::string longest;
    // Starts below zero so that even a text of length 0 is taken. With lengths 5, 9 and 9 the
    // second text is returned.
    int longestLength = -1;
    // In the sheet's order of languages, so that of equal lengths the first stays.
    for (const std::string& code : _languageCodes) {
        // The list keeps the sheet's spelling, but the tables are stored under upper-case codes.
        const auto registry = _set.find(Upper(code));
        if (registry == _set.end())
            continue;
        if (const auto text = registry->second.find(key); text != registry->second.end()) {
            const int length = LocalizationDebugger::RoughLength(text->second);
            if (length > longestLength) {
                longest = text->second;
                longestLength = length;
            }
        }
    }
    return longest;
}

void Localization::SetLanguage(std::string_view code) {
    // Loading first matters: a first load after the assignment would overwrite the code with the
    // device's language. The code is stored as given, with no check that a table for it exists.
    EnsureLoaded();
    _languageCode = code;
    TranslateAll();
}

void Localization::TranslateAll() {
    languageChanged();
}

bool Localization::KeyExist(std::string_view key) {
    // The keys first: on first use they are loaded only then.
    const std::vector<std::string>& keys = TranslationKeys();
    return std::ranges::find(keys, key) != keys.end();
}

// A forced language hides the stored code without changing it, so the stored one shows again once
// the force is lifted.
std::string Localization::LanguageCode() {
    EnsureLoaded();
    return forcedLanguage ? *forcedLanguage : _languageCode;
}

bool Localization::IsRightToLeftLanguage() {
    return LanguageCode() == "HE";
}

bool Localization::IsValid() {
    EnsureLoaded();
    return !_set.empty();
}

const std::vector<std::string>& Localization::LanguageCodes() {
    EnsureLoaded();
    return _languageCodes;
}

const std::vector<std::string>& Localization::TranslationKeys() {
    EnsureLoaded();
    return _translationKeys;
}

// The language code stays until the next load resets it. Lists handed out by reference become
// empty here.
void Localization::Dispose() {
    _set.clear();
    _languageCodes.clear();
    _translationKeys.clear();
    _loaded = false;
}

// Needs an exact match, so "zh" gives "ZH-CN" and "zh-Hant" gives "ZH-TW"; a code not listed, such
// as "sv", gives "EN".
std::string Localization::FromDeviceLanguage(std::string_view language) {
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 14> codes{{
        {"ar", "AR"},
        {"zh", "ZH-CN"},
        {"fr", "FR"},
        {"de", "DE"},
        {"he", "HE"},
        {"id", "ID"},
        {"it", "IT"},
        {"ja", "JA"},
        {"ko", "KO"},
        {"pt", "PT"},
        {"ru", "RU"},
        {"es", "ES"},
        {"th", "TH"},
        {"zh-Hant", "ZH-TW"},
    }};
    for (const auto& [device, code] : codes)
        if (language == device)
            return std::string(code);
    return "EN";
}

} // namespace fortsack
