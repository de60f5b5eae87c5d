/*
 * Turns typed letters into changes of a forced language or of a longest-text mode, then has the
 * localisation library raise its change event so that labels ask for their texts again. The
 * component woken last is the one `Current` gives.
 */
#include "services/localization/LocalizationDebugger.h"

#include "engine/content/Registered.h"
#include "engine/input/Input.h"
#include "engine/ui/Ui.h"
#include "services/localization/Localization.h"

#include <cctype>

namespace fortsack {

namespace {

Ref<LocalizationDebugger> current;

} // namespace

LocalizationDebugger* LocalizationDebugger::Current() {
    return current.Get();
}

void LocalizationDebugger::Wake() {
    current = Ref<LocalizationDebugger>(*this);
    _languageCodes = Localization::LanguageCodes();
}

void LocalizationDebugger::WhenDestroyed() {
    // A debugger that woke later has taken the place, and the end of an older one must not clear
    // it.
    if (current.Get() == this)
        current = nullptr;
}

void LocalizationDebugger::Update() {
    // Letters typed into a field are the player's text, not a tester's keys.
    if (Ui::Focused())
        return;
    for (const char typed : Input::TypedText()) {
        // `tolower` is undefined for negative values, which bytes of UTF-8 can be as plain `char`.
        const char key = static_cast<char>(std::tolower(static_cast<unsigned char>(typed)));
        if (key == NextLanguageKey && !_languageCodes.empty()) {
            longestStringModeEnabled = false;
            // The index starts at -1, so the first press picks code 0; with 3 codes, index 2 wraps
            // to 0.
            _forcedIndex = (_forcedIndex + 1) % static_cast<int>(_languageCodes.size());
            Localization::forcedLanguage = _languageCodes[_forcedIndex];
            Localization::TranslateAll();
        } else if (key == LongestKey) {
            longestStringModeEnabled = true;
            Localization::TranslateAll();
        }
    }
}

int LocalizationDebugger::RoughLength(std::string_view text) {
    int length = 0;
    for (const char c : text) {
        // One weight per character: the continuation bytes of UTF-8 add nothing.
        if ((static_cast<unsigned char>(c) & 0xC0) == 0x80)
            continue;
        // "Will" weighs 4 + 1 + 1 + 1 = 7, and "é", two bytes long, weighs 2.
        if (c == 'M' || c == 'W' || c == 'm' || c == 'w')
            length += 4;
        else if (c == 'I' || c == 'i' || c == 'l')
            length += 1;
        else
            length += 2;
    }
    return length;
}

template class Registered<LocalizationDebugger>;

} // namespace fortsack
