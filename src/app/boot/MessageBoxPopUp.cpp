/*
 * Copies the message from the popup's properties to its label on opening, and closes the popup
 * when the button is clicked.
 */
#include "app/boot/MessageBoxPopUp.h"

#include "engine/content/Registered.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace fortsack {

void MessageBoxPopUp::Describe(Fields& fields) {
    UIScreen::Describe(fields);
    fields.Required("label", _label);
    fields.Required("button", _button);
}

void MessageBoxPopUp::OnCreated() {
    _button->clicked.Set(this, [this] { UI_Close(); });
}

void MessageBoxPopUp::OnOpened() {
    // Opened without properties, the label keeps the text it had.
    if (Properties)
        _label->SetText(Properties->Content);
}

void MessageBoxPopUp::OnDestroyed() {
    // The button may already be gone by now.
    if (Button* button = _button)
        button->clicked.Remove(this);
}

template class Registered<MessageBoxPopUp>;
template class Registered<LoadingPanel>;

} // namespace fortsack
