#pragma once

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeName.h"
#include "framework/injection/DiContainer.h"
#include "framework/log/GameLog.h"
#include "framework/ui/UIFrame.h"
#include "framework/ui/UIScreen.h"

#include <memory>
#include <vector>

namespace fortsack {

/// A piece of work that waits its turn in the `ScreenQueueManager`.
class IQueueableTask : public Object {
public:
    /// Smaller values run first.
    virtual int Priority() const = 0;
    /// Starts the work; it raises `OnComplete` once when done.
    virtual void Execute() = 0;

    Event<IQueueableTask&> OnComplete;
};

/// Shows screens one after another in order of priority: each task runs when the one before it has
/// completed. Main thread only.
class ScreenQueueManager : public Object, public IInjected {
public:
    /// Milliseconds between the first task arriving and its start.
    static constexpr int ExecutionDelay = 3;

    void Describe(Fields& fields) override;
    void OnInjected() override {}

    /// Injects the task (when the manager has a container) and queues it by priority; tasks of equal
    /// priority have no guaranteed order.
    void AddToQueue(std::shared_ptr<IQueueableTask> task);

    bool IsInProgress() const { return _inProgress; }
    std::size_t WaitingCount() const { return queue.size(); }

private:
    void AddSort(std::shared_ptr<IQueueableTask> task);
    void Next(IQueueableTask* finished);

    Ref<DiContainer> _diContainer;
    std::vector<std::shared_ptr<IQueueableTask>> queue;
    /// Kept while it runs, since the caller may have let go of it.
    std::shared_ptr<IQueueableTask> _running;
    std::shared_ptr<IQueueableTask> _retired;
    bool _inProgress = false;
};

/// Opens the screen T with its properties and completes when a T closes. A T that can't be opened at all
/// completes the task at once, so that the queue moves on.
template <class T>
class ScreenTask : public IQueueableTask {
public:
    ScreenTask(int priority, std::shared_ptr<IScreenProperties> properties, UIFrame* frame = nullptr)
        : _properties(std::move(properties)), _priority(priority) {
        if (frame)
            _uiFrame = *frame;
    }

    void Describe(Fields& fields) override { fields.Inject(_uiFrame); }
    int Priority() const override { return _priority; }

    void Execute() override {
        if (!_uiFrame) {
            GameLog::LogError("UIFrame", "A screen task for " + TypeName<T>() + " has no UI frame");
            OnComplete(*this);
            return;
        }
        _uiFrame->OnScreenClosed.Add(this, [this](UIScreenBase& closed) { OnScreenClosed(closed); });
        const T* screen = _uiFrame->template Open<T>(_properties);
        // A screen that didn't open will never close: without this the queue would wait for ever.
        if (!screen || screen->GetState() == ScreenState::Closed) {
            GameLog::LogError("UIFrame", TypeName<T>() + " didn't open; its queued task ends");
            _uiFrame->OnScreenClosed.Remove(this);
            OnComplete(*this);
        }
    }

private:
    void OnScreenClosed(UIScreenBase& closed) {
        if (typeid(closed) != typeid(T))
            return;
        _uiFrame->OnScreenClosed.Remove(this);
        OnComplete(*this);
    }

    Ref<UIFrame> _uiFrame;
    std::shared_ptr<IScreenProperties> _properties;
    int _priority;
};

} // namespace fortsack
