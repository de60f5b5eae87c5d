#pragma once

#include "engine/scene/Node.h"

namespace fortsack {

/// A `Ref` to one life of a pooled component: it also reads as null once the component's node has gone
/// inactive, and stays null when the pool hands the object out again.
template <class T>
class LifeRef {
public:
    LifeRef() = default;
    LifeRef(std::nullptr_t) {}
    LifeRef(T* component)
        : _component(component), _node(component ? &component->GetNode() : nullptr),
          _life(_node ? _node->Life() : 0) {}
    LifeRef(T& component) : LifeRef(&component) {}

    T* Get() const {
        T* component = _component.Get();
        return component && _node->Life() == _life ? component : nullptr;
    }
    operator T*() const { return Get(); }
    T* operator->() const { return &**this; }

    T& operator*() const {
        T* component = Get();
        if (!component)
            ThrowNullRef();
        return *component;
    }

private:
    Ref<T> _component;
    const Node* _node = nullptr;
    unsigned _life = 0;
};

} // namespace fortsack
