/*
 * Ties the publisher SDK's start to a component's waking, and passes subscriptions and the
 * debugger on to the code that does the work, keeping no state of its own.
 */
#include "sdk/publisher/LumoQuibBehaviour.h"

#include "engine/content/Registered.h"
#include "sdk/publisher/PublisherSdk.h"
#include "sdk/publisher/SdkDebugger.h"

namespace fortsack {

void LumoQuibBehaviour::Wake() {
    PublisherSdk::Start();
}

void LumoQuibBehaviour::SubscribeOnInitFinishedEvent(std::function<void()> callback, const void* owner) {
    PublisherSdk::SubscribeOnInitFinished(owner, std::move(callback));
}

// Callbacks subscribed without an owner share the null owner, so passing null here drops all of
// them that still wait.
void LumoQuibBehaviour::UnSubscribeOnInitFinishedEvent(const void* owner) {
    PublisherSdk::UnsubscribeOnInitFinished(owner);
}

void LumoQuibBehaviour::OpenDebugger() {
    SdkDebugger::Open();
}

template class Registered<LumoQuibBehaviour>;

} // namespace fortsack
