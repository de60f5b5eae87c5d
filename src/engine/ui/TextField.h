#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/ui/Pointer.h"

#include <string>

namespace fortsack {

class Text;

/// A box the player types into. A tap focuses it; while focused it takes the frame's typed text, a backspace
/// removes the last character and the return key submits and lets go. What is typed is shown as plain text,
/// never as tags, with a caret after it while focused. The placeholder shows while it is empty.
class TextField : public Component, public PointerHandler {
public:
    void Describe(Fields& fields) override;
    void Wake() override;
    void WhenDisabled() override;

    void PointerClick(const PointerEvent& event) override;

    const std::string& GetText() const { return _text; }
    /// Replaces the text, cut to the longest allowed, and raises `changed` when that differs.
    void SetText(std::string text);
    /// The most characters (not bytes) it takes; 0 for no limit.
    int MaxLength() const { return _maxLength; }

    bool IsFocused() const;
    void Focus();
    void Blur();

    /// Applies a frame's typed text: '\b' for a backspace and '\n' for the return key.
    void Type(std::string_view typed);

    /// The text after each change.
    Event<const std::string&> changed;
    /// The text when the player pressed return.
    Event<const std::string&> submitted;

private:
    void Show();

    std::string _text;
    int _maxLength = 0;
    bool _interactable = true;
    Ref<Text> _label;
    Ref<Text> _placeholder;
};

} // namespace fortsack
