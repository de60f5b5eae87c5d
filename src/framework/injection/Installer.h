#pragma once

#include "framework/injection/DiContainer.h"

#include <deque>

namespace fortsack {

/// Lists components of a scene to bind under an id (or none), so that others can be injected with them.
class Binding : public Component {
public:
    void Describe(Fields& fields) override;

    std::string id;
    std::vector<Ref<Component>> components;
};

/// Injects every component of its node and below it when it wakes, for nodes made after their installer.
class AutoInjector : public Component {
public:
    void Wake() override;
};

/// Binds a scene's services when it wakes, then binds the components that the scene's `Binding`s list,
/// injects every component of the scene and tells those that want it. When its node is destroyed it
/// unbinds, in the order bound, and disposes what it bound.
class Installer : public Component {
public:
    void Wake() override;
    void Start() override;
    void WhenDestroyed() override;

    /// Logs the name of each type that this installer bound.
    void PrintRegisteredTypes() const;
    /// Logs the type of every object in the container.
    void PrintContainer() const;

protected:
    virtual void Setup() = 0;
    virtual void PostSetup() {}
    virtual void PreDestroy() {}

    /// Binds an object that lives at least as long as this installer, and queues it for injection.
    void BindObject(Object& object, std::string id = {});

    /// A new T, owned by this installer until its node is destroyed.
    template <class T>
    T& FromNew(std::string id = {}) {
        T& object = static_cast<T&>(*_owned.emplace_back(std::make_unique<T>()));
        BindObject(object, std::move(id));
        return object;
    }

    /// A new T component on the installer's own node.
    template <class T>
    T& FromNewComponent(std::string id = {}) {
        T& component = GetNode().Add<T>();
        BindObject(component, std::move(id));
        return component;
    }

    template <class T>
    T& GetBinding(std::string_view id = {}) const {
        return _diContainer->Get<T>(id);
    }
    template <class T>
    bool HasBinding(std::string_view id = {}) const {
        return _diContainer->Has<T>(id);
    }

private:
    void RegisterScene();
    void InjectQueued();

    DiContainer* _diContainer = nullptr;
    std::deque<ContainerRegistry> _injectionQueue;
    std::vector<ContainerRegistry> _registryList;
    std::vector<std::unique_ptr<Object>> _owned;
};

/// Injection from the project's container, for objects made after their scene was installed.
namespace InjectionExtensions {

/// Fills the component's injected fields and calls its `OnInjected`.
void Inject(Component& component);
/// Injects every component of the node and below it.
void Inject(Node& node);

} // namespace InjectionExtensions
} // namespace fortsack
