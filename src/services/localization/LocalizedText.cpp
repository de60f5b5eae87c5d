/*
 * Joins a label to its key: enabling subscribes to the library's language event and fills the
 * label, and each event fills it again until the component is disabled.
 */
#include "services/localization/LocalizedText.h"

#include "engine/content/Registered.h"
#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/ui/Text.h"
#include "engine/ui/WorldText.h"
#include "services/localization/Localization.h"
#include "services/localization/LocalizationManager.h"

namespace fortsack {

void LocalizedText::Describe(Fields& fields) {
    fields.Required("key", _key);
    fields("defaultEnglish", _defaultEnglish);
    fields("upperCase", _upperCase);
    fields("prefix", _prefix);
}

void LocalizedText::WhenEnabled() {
    Localization::languageChanged.Set(this, [this] { Refresh(); });
    // Changes of language aren't heard while disabled, so the label catches up here.
    Refresh();
}

void LocalizedText::WhenDisabled() {
    Localization::languageChanged.Remove(this);
}

void LocalizedText::Refresh() {
    if (!_isInitialized) {
        // Set before the search, so a node without a label is searched and reported once, not at
        // every refresh.
        _isInitialized = true;
        _text = GetNode().Find<Text>();
        _worldText = GetNode().Find<WorldText>();
        if (!_text && !_worldText) {
            Log::Error("LocalizedText on \"{}\" has no text to set", GetNode().name);
            SetEnabled(false);
            return;
        }
    }
    if (!IsEnabled() || _key.empty())
        return;
    const std::string text =
        _prefix + LocalizationManager::GetLocalizedValue(_key, _defaultEnglish, _upperCase);
    // When the node has both kinds of label, only the canvas text is written.
    if (_text)
        _text->SetText(text);
    else if (_worldText)
        _worldText->SetText(text);
}

template class Registered<LocalizedText>;

} // namespace fortsack
