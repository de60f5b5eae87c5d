#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace fortsack {

class Animator;
class Button;
class Text;

/// One tab's button on the home navigation bar: it can be locked until a level, and shows whether its tab
/// is the open one.
class NavBarButton : public Component {
public:
    /// The animator's parameters.
    static constexpr const char* Locked = "Locked";
    static constexpr const char* Selected = "Selected";

    void Describe(Fields& fields) override;
    void Wake() override;

    /// Locks or unlocks; a lock shows the level that opens it, counted from 1.
    void SetLocked(bool value, int levelReq);
    void SetSelected(bool value);
    /// Brings the button and its animation in line with the two flags.
    void UpdateState();

    Event<> OnClick;
    bool IsSelected = false;
    bool IsLocked = false;

    Button* GetButton() const { return _button; }
    Text* LockText() const { return _lockText; }

private:
    Ref<Button> _button;
    Ref<Animator> _animator;
    Ref<Text> _lockText;
};

} // namespace fortsack
