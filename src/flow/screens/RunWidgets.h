#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

namespace fortsack {

class Button;
class CanvasGroup;
class Text;
class TextField;
class UiImage;

/// A button that can be locked: then it can't be pressed, and its icon and label take its disabled colour.
class LockedButton : public Component {
public:
    void Describe(Fields& fields) override;

    void Lock();
    void Unlock();

private:
    Ref<Text> _label;
    Ref<UiImage> _icon;
    Ref<Button> _button;
};

/// A hint that shows fully for a second, then fades out over the next.
class ToolTipScript : public Component {
public:
    static constexpr float HoldSeconds = 1;
    static constexpr float FadeSeconds = 1;

    void Describe(Fields& fields) override;
    void Start() override;

    /// Starts the hint again from full; only while it is in the scene.
    void Show();
    void Hide();

private:
    Routine ShowRoutine();

    Ref<CanvasGroup> _canvasGroup;
};

/// The player's name on the leaderboard, with a field to type a new one.
class EditNameScript : public Component {
public:
    void Describe(Fields& fields) override;
    void Start() override;

    /// Opens the field.
    void StartEdit();
    /// Keeps what was typed as the player's name, and closes the field.
    void SaveField();

private:
    Ref<TextField> _field;
    Ref<Text> _userLabel;
};

} // namespace fortsack
