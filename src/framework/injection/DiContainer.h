#pragma once

#include "engine/core/Ref.h"
#include "engine/core/TypeName.h"
#include "engine/scene/Node.h"

#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>
#include <vector>

namespace fortsack {

/// A lookup in the container found nothing; the message names the type and, when it matters, the id.
class BindingNotFoundError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A second object was bound under a type and id that are taken.
class DuplicateBindingError : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

/// Implemented by objects that want to know when their injections are done.
class IInjected {
public:
    virtual ~IInjected() = default;
    virtual void OnInjected() = 0;
};

/// Implemented by bound objects that must let go of something when their installer goes.
class IDisposable {
public:
    virtual ~IDisposable() = default;
    virtual void Dispose() = 0;
};

/// One registration: an object, the type it is kept under and an optional id. It does not own the object.
struct ContainerRegistry {
    /// Under the object's own run-time type.
    ContainerRegistry(Object& object, std::string id);
    ContainerRegistry(const std::type_info& type, Object& object, std::string id);

    bool HasId() const { return !id.empty(); }

    const std::type_info* type;
    Object* object;
    ObjectId objectId;
    std::string id;
};

/// The interfaces under which bound objects are also found. C++ can't list a class's bases, so an
/// interface is declared once, in a source file: `template class BindingInterface<IInitializable>;`.
/// Base classes that aren't declared so are not bindings: an object is found under its own concrete type
/// and under the declared interfaces that it implements.
namespace BindingInterfaces {

struct Declared {
    const std::type_info* type;
    bool (*implements)(Object& object);
};

void Declare(Declared declared);
/// In the order they were declared.
const std::vector<Declared>& All();

} // namespace BindingInterfaces

template <class I>
class BindingInterface {
    static bool Declare() {
        BindingInterfaces::Declare(
            {&typeid(I), [](Object& object) { return dynamic_cast<I*>(&object) != nullptr; }});
        return true;
    }

    static inline const bool _declared = Declare();
};

/// The process's one dependency container: objects kept by type and optional id, and the filling of the
/// injected fields that classes list in `Describe`. Main thread only.
class DiContainer final : public Object {
public:
    /// Binds itself without an id, so that a field can ask for the container.
    DiContainer();
    ~DiContainer() override;

    void RegisterInstance(Object& object, std::string id = {}) { RegisterInstance({object, std::move(id)}); }
    /// Also under every declared interface of the object. Throws `DuplicateBindingError` for an id taken.
    void RegisterInstance(const ContainerRegistry& registry);
    void UnregisterInstance(Object& object, std::string id = {}) {
        UnregisterInstance({object, std::move(id)});
    }
    /// Removing something that isn't there does nothing.
    void UnregisterInstance(const ContainerRegistry& registry);

    bool Has(const std::type_info& type, std::string_view id = {}) const;
    template <class T>
    bool Has(std::string_view id = {}) const {
        return Has(typeid(T), id);
    }

    /// Without an id, the earliest object still bound without one. Throws `BindingNotFoundError`.
    Object& Get(const std::type_info& type, std::string_view id = {}) const;
    template <class T>
    T& Get(std::string_view id = {}) const {
        return dynamic_cast<T&>(Get(typeid(T), id));
    }

    /// Every object bound under the type, those without an id first. Throws `BindingNotFoundError` for none.
    std::vector<Object*> GetAll(const std::type_info& type) const;
    template <class T>
    std::vector<T*> GetAll() const {
        std::vector<T*> all;
        for (Object* object : GetAll(typeid(T)))
            all.push_back(dynamic_cast<T*>(object));
        return all;
    }

    /// Every bound object once, for the debug print.
    std::vector<Object*> GetAllInstances() const;

    /// A new T that the container owns and keeps bound until it is unbound by hand; injected at once.
    template <class T>
    T& CreateFromNew(std::string id = {}) {
        T& object = static_cast<T&>(*_created.emplace_back(std::make_unique<T>()));
        RegisterInstance(object, std::move(id));
        Inject(object, true);
        return object;
    }

    /// A new T component on the node, bound and injected.
    template <class T>
    T& CreateFromNewComponent(Node& root, std::string id = {}) {
        T& component = root.Add<T>();
        RegisterInstance(component, std::move(id));
        Inject(component, true);
        return component;
    }

    /// Fills the object's injected fields. A miss is logged and thrown, with the fields before it filled.
    void Inject(Object& object, bool raiseInjected);
    /// Injects every component of the node and below it, inactive ones too, the node's own first.
    void InjectAllComponentsOn(Node& node);

private:
    struct Entry {
        Object* object;
        ObjectId id;

        bool IsAlive() const { return id.IsAlive(); }
    };
    using IdMap = std::vector<std::pair<std::string, Entry>>;

    void Add(const std::type_info& type, const ContainerRegistry& registry);
    void Remove(const std::type_info& type, const ContainerRegistry& registry);
    const Entry* FindWithId(const std::type_info& type, std::string_view id) const;
    const Entry* FindFirst(const std::type_info& type) const;

    // Kept in the order of first registration, which is what the debug print shows.
    std::vector<std::pair<std::type_index, std::vector<Entry>>> _map;
    std::vector<std::pair<std::type_index, IdMap>> _mapWithIds;
    std::set<std::type_index> _notInjectableTypes;
    std::vector<std::unique_ptr<Object>> _created;
};

} // namespace fortsack
