/*
 * Holds the part of a screen that doesn't depend on the class of its properties, for the
 * `UIScreen` template to build on. Its `Open` and `Close` set the state and raise the events, then
 * hand the rest to `DoAnimation` as a completion.
 */
#include "framework/ui/UIScreen.h"

#include "engine/content/Registered.h"
#include "engine/core/TypeName.h"
#include "engine/scene/Node.h"
#include "framework/log/GameLog.h"
#include "framework/ui/UITransition.h"

namespace fortsack {

void UIScreenBase::Describe(Fields& fields) {
    fields("animIn", animIn);
    fields("animOut", animOut);
}

// Listeners hear of the end before the subclass does, so they get the screen before `OnDestroyed`
// has run.
void UIScreenBase::WhenDestroyed() {
    OnScreenDestroyed.RaiseGuarded(*this);
    OnDestroyed();
}

void UIScreenBase::ReportWrongProperties(const IScreenProperties& given,
                                         const std::type_info& expected) const {
    GameLog::LogError("UIFrame", "Properties passed have wrong type! (" + TypeName(typeid(given)) +
                                     " instead of " + TypeName(expected) + ")");
}

void UIScreenBase::WarnRefused(const char* message) const {
    GameLog::LogWarning("UIFrame", message + TypeName(ScreenType()));
}

void UIScreenBase::UI_Close() {
    CloseRequest(ScreenType());
}

void UIScreenBase::DoAnimation(UITransition* transition, Completion completion, bool opening) {
    if (transition) {
        // The node stays active while a closing transition plays; the completion switches it off.
        transition->Animate(GetNode(), std::move(completion));
        return;
    }
    // Here the completion runs before the call returns, so a screen without `animIn` is already
    // Opened when `Open` comes back.
    GetNode().SetActive(opening);
    completion();
}

} // namespace fortsack
