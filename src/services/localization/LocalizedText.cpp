#include "services/localization/LocalizedText.h"

#include "engine/content/Registered.h"
#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/ui/Text.h"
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
    Refresh();
}

void LocalizedText::WhenDisabled() {
    Localization::languageChanged.Remove(this);
}

void LocalizedText::Refresh() {
    if (!_isInitialized) {
        _isInitialized = true;
        _text = GetNode().Find<Text>();
        if (!_text) {
            Log::Error("LocalizedText on \"{}\" has no text to set", GetNode().name);
            SetEnabled(false);
            return;
        }
    }
    if (IsEnabled() && _text)
        _text->SetText(_prefix + LocalizationManager::GetLocalizedValue(_key, _defaultEnglish, _upperCase));
}

template class Registered<LocalizedText>;

} // namespace fortsack
