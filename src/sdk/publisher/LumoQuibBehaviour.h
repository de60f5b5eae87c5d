#pragma once

#include "engine/scene/Component.h"

#include <functional>

namespace fortsack {

/// The publisher SDK's root object: it starts the SDK's initialisation when it wakes.
class LumoQuibBehaviour final : public Component {
public:
    void Wake() override;

    /// As `LumoQuib::SubscribeOnInitFinishedEvent`.
    static void SubscribeOnInitFinishedEvent(std::function<void()> callback, const void* owner = nullptr);
    /// Forgets the waiting callbacks of that owner.
    static void UnSubscribeOnInitFinishedEvent(const void* owner);

    /// Shows the SDK's debugger, made on first use; nothing without the SDK's root object.
    static void OpenDebugger();
};

} // namespace fortsack
