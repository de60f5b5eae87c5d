/*
 * Keeps a locked queue of work that the thread which called Touch runs when a frame begins.
 */
#include "framework/lifecycle/VexaThreading.h"

#include "engine/Engine.h"

#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace fortsack {

namespace {

std::optional<std::thread::id> mainThread;
std::mutex queueLock;
std::vector<std::function<void()>> queued;

void RunQueued() {
    std::vector<std::function<void()>> due;
    {
        const std::lock_guard lock(queueLock);
        // Emptied under the lock but run outside it, so other threads can post meanwhile; their
        // work waits for the next frame.
        due.swap(queued);
    }
    for (const auto& work : due)
        work();
}

} // namespace

void VexaThreading::Touch() {
    // A second call would drain the queue twice a frame.
    if (mainThread)
        return;
    mainThread = std::this_thread::get_id();
    _isPlaying = true;
    Engine::frameBegan.Add(&RunQueued);
}

bool VexaThreading::IsMainThread() {
    return mainThread && *mainThread == std::this_thread::get_id();
}

void VexaThreading::Post(std::function<void()> work) {
    const std::lock_guard lock(queueLock);
    queued.push_back(std::move(work));
}

} // namespace fortsack
