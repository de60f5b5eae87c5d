#pragma once

#include "engine/core/Log.h"
#include "engine/core/TypeName.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

namespace fortsack {

/// A component of which one lives, kept across scene loads. A second one that wakes removes itself.
template <class T>
class SingletonComponent : public Component {
public:
    /// The one T: the one already known, else one found in the loaded scenes, else a new one on a new node
    /// named after the type.
    static T* Instance() {
        if (instance.Get())
            return instance.Get();
        instance = Scenes::FindComponent<T>(Search::All);
        if (!instance.Get()) {
            Log::Info("Create singleton object: {}", TypeName<T>());
            Node& node = Node::Create(TypeName<T>());
            Scenes::KeepAcrossScenes(node);
            node.Add<T>();
        }
        if (!instance.Get()) {
            Log::Warning("Can't find singleton object: {}", TypeName<T>());
            Log::Error("Can't create singleton object: {}", TypeName<T>());
        }
        return instance.Get();
    }
    static bool IsInstantiated() { return instance.Get() != nullptr; }

    void Wake() override {
        if (CheckInstance())
            AwakeValidly();
    }

protected:
    /// Runs in the wake of the component that became the one.
    virtual void AwakeValidly() {}

    bool CheckInstance() {
        T* self = static_cast<T*>(this);
        if (!instance.Get()) {
            instance = self;
            KeepAcrossSceneLoads();
            return true;
        }
        if (instance.Get() == self)
            return true;
        Destroy();
        return false;
    }
    void KeepAcrossSceneLoads() { Scenes::KeepAcrossScenes(GetNode()); }

private:
    static inline Ref<T> instance;
};

} // namespace fortsack
