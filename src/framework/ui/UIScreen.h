#pragma once

#include "engine/core/EnumNames.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"

#include <functional>
#include <memory>
#include <typeindex>

namespace fortsack {

class UITransition;

/// Where a screen is in its life: a new screen is closed.
BOOST_DEFINE_ENUM_CLASS(ScreenState, Opening, Opened, Closing, Closed)

/// What a screen is opened with. Screens that need more derive a class of their own from it.
class IScreenProperties {
public:
    virtual ~IScreenProperties() = default;
};

/// A screen of the UI frame. Its layer opens and closes it; the screen runs its states, raises its events,
/// plays its transitions and reports back once each transition has ended.
class UIScreenBase : public Component {
public:
    using Completion = std::function<void()>;

    void Describe(Fields& fields) override;
    void WhenDestroyed() override;

    /// Once, right after the layer made the instance.
    virtual void InitScreen() = 0;
    /// With no properties the screen keeps those it had. `onTransitionCompleteCallback` runs exactly once,
    /// when the opening has ended or was refused.
    virtual void Open(std::shared_ptr<IScreenProperties> properties,
                      Completion onTransitionCompleteCallback) = 0;
    /// `onTransitionCompleteCallback` runs once the closing transition has ended.
    virtual void Close(Completion onTransitionCompleteCallback) = 0;
    ScreenState GetState() const { return _screenState; }

    /// The concrete class, by which the frame knows the screen.
    std::type_index ScreenType() const { return typeid(*this); }
    /// Asks the layer to close the screen, as close buttons do.
    void UI_Close();

    Event<UIScreenBase&> OnScreenOpening;
    Event<UIScreenBase&> OnScreenOpened;
    Event<UIScreenBase&> OnScreenClosing;
    Event<UIScreenBase&> OnScreenClosed;
    Event<UIScreenBase&> OnScreenDestroyed;
    /// Carries the screen's own type; the layer listens.
    Event<std::type_index> CloseRequest;

protected:
    /// Logs, under the frame's tag, that properties of another class were refused.
    void ReportWrongProperties(const IScreenProperties& given, const std::type_info& expected) const;
    /// Logs, under the frame's tag, an open or close that the screen's state refused.
    void WarnRefused(const char* message) const;
    /// Runs the transition, or without one switches the node and completes at once.
    void DoAnimation(UITransition* transition, Completion completion, bool opening);
    virtual void OnDestroyed() {}

    Ref<UITransition> animIn;
    Ref<UITransition> animOut;
    ScreenState _screenState = ScreenState::Closed;
};

/// A screen opened with properties of type T. Subclasses put their behaviour into the six hooks, which run
/// after the frame's event of the same moment. `UIScreen<>` is a screen without properties of its own, as
/// most are.
template <class T = IScreenProperties>
class UIScreen : public UIScreenBase {
public:
    void InitScreen() final { OnCreated(); }

    void Open(std::shared_ptr<IScreenProperties> properties, Completion onTransitionCompleteCallback) final {
        if (properties) {
            auto typed = std::dynamic_pointer_cast<T>(properties);
            if (!typed) {
                ReportWrongProperties(*properties, typeid(T));
                if (onTransitionCompleteCallback)
                    onTransitionCompleteCallback();
                return;
            }
            Properties = std::move(typed);
        }
        if (_screenState != ScreenState::Closed) {
            WarnRefused("Screen is already visible, can not open: ");
            return;
        }
        GetNode().SetActive(true);
        _screenState = ScreenState::Opening;
        OnScreenOpening.RaiseGuarded(*this);
        OnOpening();
        DoAnimation(
            animIn.Get(),
            [this, done = std::move(onTransitionCompleteCallback)] {
                _screenState = ScreenState::Opened;
                OnScreenOpened.RaiseGuarded(*this);
                OnOpened();
                if (done)
                    done();
            },
            true);
    }

    void Close(Completion onTransitionCompleteCallback) final {
        if (_screenState != ScreenState::Opened) {
            WarnRefused("Screen is not visible, can not close: ");
            return;
        }
        _screenState = ScreenState::Closing;
        OnScreenClosing.RaiseGuarded(*this);
        OnClosing();
        DoAnimation(
            animOut.Get(),
            [this, done = std::move(onTransitionCompleteCallback)] {
                GetNode().SetActive(false);
                _screenState = ScreenState::Closed;
                OnScreenClosed.RaiseGuarded(*this);
                OnClosed();
                if (done)
                    done();
            },
            false);
    }

    /// The last properties accepted by `Open`; null until then.
    std::shared_ptr<T> Properties;

protected:
    virtual void OnCreated() {}
    virtual void OnOpening() {}
    virtual void OnOpened() {}
    virtual void OnClosing() {}
    virtual void OnClosed() {}
};

} // namespace fortsack
