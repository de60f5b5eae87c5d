/*
 * Runs one row of the admin screen, keeping three things in step: the stored preferences, the
 * bound override and the row's widgets. `Init` loads the stored values through the same setters
 * that later changes use. Taps and typed text aren't handled here but passed to
 * `AdminSettingsView` along with the row.
 */
#include "flow/settings/AdminButtonScript.h"

#include "engine/content/Registered.h"
#include "engine/scene/Node.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextField.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiRect.h"

#include <fmt/format.h>

#include <cmath>
#include <stdexcept>

namespace fortsack {

namespace {

constexpr std::string_view ChangedSuffix = "Changed";
constexpr std::string_view IndexSuffix = "Index";
constexpr std::string_view ColorSuffix = "Color";

// Rounds to the nearest step after clamping: 0.5 becomes 127.5 and then 128, and 1.2 becomes 255.
int Byte(float channel) {
    return static_cast<int>(std::lround(std::clamp(channel, 0.f, 1.f) * 255));
}

} // namespace

void AdminButtonScript::Describe(Fields& fields) {
    fields("override", _override);
    fields("settingName", _settingName);
    fields("overrideIcon", _overrideIcon);
    fields("field", _field);
    fields("fieldImage", _fieldImage);
    fields("label", _label);
    fields("textRect", _textRect);
    fields("maxX", _maxX);
    fields("minX", _minX);
    fields.Action("ButtonTapped", this, &AdminButtonScript::ButtonTapped);
    fields.Action("ResetButtonTapped", this, &AdminButtonScript::ResetButtonTapped);
}

void AdminButtonScript::Check() const {
    // Without a prefix, rows would share the bare keys "Changed", "Index" and "Color" and
    // overwrite each other's values.
    if (_settingName.empty())
        throw std::invalid_argument("settingName: an admin row needs the prefix of its keys");
    if (!AdminSettingsView::HasOverride(_override))
        throw std::invalid_argument("override: no admin override is called \"" + _override + "\"");
}

void AdminButtonScript::Init() {
    SetChanged(Preferences::GetInt(Key(ChangedSuffix), 0) == 1);
    if (_state)
        _state->index = Preferences::GetInt(Key(IndexSuffix), 0);
    if (_fieldImage)
        SetColorString(Preferences::GetString(Key(ColorSuffix)));
    if (_field)
        _field->changed.Add(this, [this](const std::string& text) { OnFieldChanged(text); });
}

void AdminButtonScript::SetChanged(bool changed) {
    if (_state)
        _state->changed = changed;
    Preferences::SetInt(Key(ChangedSuffix), changed ? 1 : 0);
    if (_overrideIcon)
        _overrideIcon->SetActive(changed);
    if (_textRect) {
        // The right offset is negative inwards: with the default insets, a changed row ends its
        // caption 110 from the right edge to clear the marker, and an unchanged one 20.
        const float inset = changed ? _minX : _maxX;
        _textRect->SetOffsets(_textRect->OffsetMin(), {-inset, _textRect->OffsetMax().y});
    }
}

void AdminButtonScript::SetIndex(int index) {
    if (_state)
        _state->index = index;
    Preferences::SetInt(Key(IndexSuffix), index);
}

void AdminButtonScript::SetColorString(const std::string& text) {
    // Must be set before the field's text: `OnFieldChanged` compares against it, and so ignores
    // the change made by this very method.
    _colorString = text;
    Preferences::SetString(Key(ColorSuffix), text);
    if (_field && _field->GetText() != text)
        _field->SetText(text);
    if (_state)
        _state->color = GetColor();
}

Color AdminButtonScript::GetColor() {
    // The text is stored without "#", which is put back for parsing. When it doesn't parse, the
    // image keeps the colour it had, but `SetColorString` still gives the override the transparent
    // black returned here.
    const std::optional<Color> parsed = Color::Parse("#" + _colorString);
    if (!parsed)
        return Color{0, 0, 0, 0};
    if (_state)
        _state->color = *parsed;
    if (_fieldImage)
        _fieldImage->SetColor(*parsed);
    return *parsed;
}

void AdminButtonScript::SetColor(const std::string& text) {
    SetColorString(text);
    // The second call rewrites the text from the parsed colour, so what ends up stored is always
    // six upper-case digits; text that doesn't parse is stored as "000000".
    SetColor(GetColor());
}

void AdminButtonScript::SetColor(Color color) {
    // A colour of 1, 0.5, 0 is written as "FF8000".
    SetColorString(fmt::format("{:02X}{:02X}{:02X}", Byte(color.r), Byte(color.g), Byte(color.b)));
    // The text has no alpha: the colour itself is kept, so that a text that didn't read stays transparent.
    if (_state)
        _state->color = color;
    if (_fieldImage)
        _fieldImage->SetColor(color);
}

void AdminButtonScript::SetCaption(const std::string& text) {
    if (_label)
        _label->SetText(text);
}

void AdminButtonScript::ButtonTapped() {
    if (AdminSettingsView* admin = AdminSettingsView::view)
        admin->ButtonTapped(*this);
}

void AdminButtonScript::ResetButtonTapped() {
    if (AdminSettingsView* admin = AdminSettingsView::view)
        admin->ResetButtonTapped(*this);
}

void AdminButtonScript::OnFieldChanged(const std::string& text) {
    // Text equal to the stored colour is the row's own write coming back, not something typed.
    if (text == _colorString)
        return;
    if (AdminSettingsView* admin = AdminSettingsView::view)
        admin->InputFieldChanged(*this, text);
}

template class Registered<AdminButtonScript>;

} // namespace fortsack
