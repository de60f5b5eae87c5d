#pragma once

#include "engine/content/Call.h"
#include "engine/core/Event.h"
#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "engine/ui/Pointer.h"

#include <string>
#include <vector>

namespace fortsack {

class UiGraphic;
class UiRect;

/// Something to press. Its look follows its state: the target graphic takes the normal, pressed or disabled
/// tint, and while it is held the `sink` rectangle (usually the face above a darker lip) moves down.
/// A click runs the authored calls, then raises `clicked`. A button that isn't interactable, or lies in a
/// group that isn't, can't be pressed.
class Button : public Component, public PointerHandler {
public:
    void Describe(Fields& fields) override;
    void Wake() override;
    void WhenDisabled() override;

    void PointerDown(const PointerEvent& event) override;
    void PointerUp(const PointerEvent& event) override;
    void PointerClick(const PointerEvent& event) override;

    /// A short name that stays the same, such as "play", by which scripts find it; the node's name if unset.
    const std::string& Id() const;

    /// Its own flag, its being live, and every canvas group above it.
    bool IsInteractable() const;
    void SetInteractable(bool interactable);
    bool IsPressed() const { return _pressed; }

    /// Runs the calls and raises `clicked`, as a tap does.
    void Click();

    const Color& NormalColor() const { return _normalColor; }
    const Color& PressedColor() const { return _pressedColor; }
    const Color& DisabledColor() const { return _disabledColor; }

    /// Brings the look in line with the state. The canvas calls it as it lays out.
    void RefreshLook();

    Event<> clicked;

private:
    void SetPressed(bool pressed);

    std::string _id;
    bool _interactable = true;
    Ref<UiGraphic> _target;
    Color _normalColor;
    Color _pressedColor{0.85f, 0.85f, 0.85f, 1};
    Color _disabledColor{0.6f, 0.6f, 0.6f, 1};
    Ref<UiRect> _sink;
    /// Canvas units that the sink moves down while pressed.
    float _sinkDepth = 10;
    std::vector<Call> _onClick;

    bool _pressed = false;
    bool _sunk = false;
};

} // namespace fortsack
