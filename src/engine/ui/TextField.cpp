/*
 * Edits a line of text and mirrors it into a label and a placeholder. Focus is not stored here but
 * in Ui, which holds a single focused field and hands it the typed text. Edits end in SetText,
 * which limits the length, refreshes through Show and then raises the event.
 */
#include "engine/ui/TextField.h"

#include "engine/content/Registered.h"
#include "engine/text/Utf8.h"
#include "engine/ui/Text.h"
#include "engine/ui/Ui.h"

namespace fortsack {

template class Registered<TextField>;

namespace {

constexpr const char* Caret = "|";

} // namespace

void TextField::Describe(Fields& fields) {
    fields("text", _text);
    fields("maxLength", _maxLength);
    fields("interactable", _interactable);
    fields("label", _label);
    fields("placeholder", _placeholder);
}

void TextField::Wake() {
    Show();
}

// A field that is switched off must not go on receiving typed text.
void TextField::WhenDisabled() {
    Blur();
}

void TextField::PointerClick(const PointerEvent&) {
    if (_interactable && IsLive())
        Focus();
}

bool TextField::IsFocused() const {
    return Ui::Focused() == this;
}

void TextField::Focus() {
    // The other field goes first, because Blur does nothing once the focus has moved, and its
    // caret would stay.
    if (TextField* other = Ui::Focused(); other && other != this)
        other->Blur();
    Ui::SetFocused(this);
    Show();
}

void TextField::Blur() {
    // Without this check, blurring one field would take the focus from another.
    if (!IsFocused())
        return;
    Ui::SetFocused(nullptr);
    Show();
}

void TextField::SetText(std::string text) {
    if (_maxLength > 0) {
        std::vector<char32_t> codes = DecodeUtf8(text);
        if (codes.size() > static_cast<std::size_t>(_maxLength)) {
            text.clear();
            for (int i = 0; i < _maxLength; ++i)
                AppendUtf8(text, codes[i]);
        }
    }
    if (text == _text)
        return;
    _text = std::move(text);
    Show();
    changed(_text);
}

void TextField::Type(std::string_view typed) {
    // Edits a copy, so a whole frame of typing raises `changed` at most once.
    std::string text = _text;
    for (char32_t code : DecodeUtf8(typed)) {
        if (code == '\b') {
            RemoveLastCodePoint(text);
        } else if (code == '\n' || code == '\r') {
            // Listeners of `submitted` find the text stored and the field already unfocused.
            // Anything typed after the return is dropped.
            SetText(std::move(text));
            Blur();
            submitted(_text);
            return;
        } else if (code >= 0x20 && code != 0x7F &&
                   (_maxLength <= 0 || CountCodePoints(text) < static_cast<std::size_t>(_maxLength))) {
            AppendUtf8(text, code);
        }
    }
    SetText(std::move(text));
}

void TextField::Show() {
    if (Text* label = _label) {
        label->Style().richText = false;
        // A steady caret at the end says where typing goes.
        label->SetText(IsFocused() ? _text + Caret : _text);
    }
    if (Text* placeholder = _placeholder)
        placeholder->GetNode().SetActive(_text.empty());
}

} // namespace fortsack
