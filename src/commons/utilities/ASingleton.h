#pragma once

#include "engine/core/Log.h"
#include "engine/core/TypeName.h"
#include "engine/scene/Scene.h"

#include <mutex>

namespace fortsack {

/// A component of which there is one, found in the loaded scenes or made on a kept node on first use.
/// Once one has been destroyed, `Instance` gives null for the rest of the process.
template <class T>
class ASingleton : public Component {
public:
    static T* Instance() {
        if (m_ShuttingDown) {
            Log::Warning("[Singleton] Instance '{}' already destroyed. Returning null.", TypeName<T>());
            return nullptr;
        }
        const std::lock_guard lock(m_Lock);
        if (!m_instance) {
            m_instance = Scenes::FindComponent<T>();
            if (!m_instance) {
                Node& node = Node::Create(TypeName<T>() + " (Singleton)");
                Scenes::KeepAcrossScenes(node);
                m_instance = node.Add<T>();
            }
        }
        return m_instance;
    }

    void WhenDestroyed() override { m_ShuttingDown = true; }

private:
    static inline bool m_ShuttingDown = false;
    static inline std::mutex m_Lock;
    static inline Ref<T> m_instance;
};

/// The node's T, added when it has none.
template <class T>
T& GetOrAddComponent(Node& node) {
    T* found = node.Find<T>();
    return found ? *found : node.Add<T>();
}

} // namespace fortsack
