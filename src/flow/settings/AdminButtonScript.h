#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "flow/AdminSettingsView.h"

#include <string>

namespace fortsack {

class Node;
class Text;
class TextField;
class UiImage;
class UiRect;

/// One row of the admin screen: it shows an override of `AdminSettingsView` and stores it under keys made
/// from its `settingName`: whether it is in force, its index, and for colours its colour as RRGGBB.
class AdminButtonScript : public Component {
public:
    void Describe(Fields& fields) override;
    void Check() const override;

    /// The override this row shows, found by its member name; none until the screen binds it.
    AdminSettingsView::OverrideButton* State() const { return _state; }
    void Bind(AdminSettingsView::OverrideButton& state) { _state = &state; }
    const std::string& OverrideName() const { return _override; }
    const std::string& SettingName() const { return _settingName; }
    bool IsColor() const { return _fieldImage; }

    /// Reads the stored override.
    void Init();
    bool Changed() const { return _state && _state->changed; }
    /// Stores whether it is in force, shows the marker and moves the caption clear of it.
    void SetChanged(bool changed);
    int Index() const { return _state ? _state->index : 0; }
    void SetIndex(int index);
    const std::string& ColorString() const { return _colorString; }
    /// Stores the colour text, puts it into the entry field and takes its colour.
    void SetColorString(const std::string& text);
    /// The colour of the text, or transparent black when it isn't a colour.
    Color GetColor();
    void SetColor(const std::string& text);
    /// Takes the colour by value: callers pass the override's own colour, which the text rewrites.
    void SetColor(Color color);
    void SetCaption(const std::string& text);

    void ButtonTapped();
    void ResetButtonTapped();

private:
    std::string Key(std::string_view suffix) const { return _settingName + std::string(suffix); }
    void OnFieldChanged(const std::string& text);

    std::string _override;
    std::string _settingName;
    Ref<Node> _overrideIcon;
    Ref<TextField> _field;
    Ref<UiImage> _fieldImage;
    Ref<Text> _label;
    Ref<UiRect> _textRect;
    /// The caption's right inset while the override is off and on.
    float _maxX = 20;
    float _minX = 110;
    std::string _colorString;
    AdminSettingsView::OverrideButton* _state = nullptr;
};

} // namespace fortsack
