#include "framework/ui/ScreenQueue.h"

#include "engine/tween/Tweens.h"

#include <algorithm>

namespace fortsack {

void ScreenQueueManager::Describe(Fields& fields) {
    fields.Inject(_diContainer);
}

void ScreenQueueManager::AddToQueue(std::shared_ptr<IQueueableTask> task) {
    if (!task)
        return;
    if (_diContainer)
        _diContainer->Inject(*task, true);
    AddSort(std::move(task));
}

void ScreenQueueManager::AddSort(std::shared_ptr<IQueueableTask> task) {
    queue.push_back(std::move(task));
    std::stable_sort(queue.begin(), queue.end(),
                     [](const auto& a, const auto& b) { return a->Priority() < b->Priority(); });
    if (_inProgress || queue.size() > 1)
        return;
    // A short pause lets tasks queued in the same frame sort themselves before the first one starts.
    _inProgress = true;
    Tweens::DelayedCall(
        ExecutionDelay / 1000.f, [this] { Next(nullptr); }, true)
        .SetTarget(*this);
}

void ScreenQueueManager::Next(IQueueableTask* finished) {
    if (finished)
        finished->OnComplete.Remove(this);
    // The finished task is still raising its completion: it must outlive this call.
    _retired = std::move(_running);
    if (queue.empty()) {
        _inProgress = false;
        return;
    }
    _inProgress = true;
    _running = queue.front();
    queue.erase(queue.begin());
    _running->OnComplete.Add(this, [this](IQueueableTask& done) { Next(&done); });
    _running->Execute();
}

} // namespace fortsack
