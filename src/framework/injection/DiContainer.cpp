/*
 * Keeps entries for bound objects in two tables, one for bindings without an id and one keyed by
 * type and id, and fills injected fields from them. Registering files an object under its type and
 * the declared interfaces it implements, and unregistering walks the same set. Entries hold a
 * plain pointer beside an object id, and the lookups use that id to pass over objects that have
 * died. Injection asks an object to describe its fields, then resolves each one through the same
 * lookups that callers use.
 */
#include "framework/injection/DiContainer.h"

#include "engine/content/Fields.h"
#include "framework/log/GameLog.h"

#include <algorithm>

namespace fortsack {

// Instantiating the template brings in the static member whose initialiser declares the interface.
// Without these lines nothing here would put the two interfaces in the table, and objects would
// not be found under them.
template class BindingInterface<IInjected>;
template class BindingInterface<IDisposable>;

namespace {

constexpr std::string_view Tag = "Injection";

// A linear search, because the tables are vectors of pairs that keep the order of insertion.
template <class List>
auto FindKey(List& list, const auto& key) {
    return std::find_if(list.begin(), list.end(), [&](const auto& entry) { return entry.first == key; });
}

} // namespace

namespace BindingInterfaces {

namespace {
// The table is built on first use, so declarations made by static initialisers in other source
// files find it ready whatever order they run in.
std::vector<Declared>& Table() {
    static std::vector<Declared> table;
    return table;
}
} // namespace

void Declare(Declared declared) {
    Table().push_back(declared);
}
const std::vector<Declared>& All() {
    return Table();
}

} // namespace BindingInterfaces

// The type is read from the object as it is now: during a base class's constructor that is still
// the base, not the final class.
ContainerRegistry::ContainerRegistry(Object& object, std::string id)
    : ContainerRegistry(typeid(object), object, std::move(id)) {}

ContainerRegistry::ContainerRegistry(const std::type_info& type, Object& object, std::string id)
    : type(&type), object(&object), objectId(object), id(std::move(id)) {}

DiContainer::DiContainer() {
    RegisterInstance(*this);
}

DiContainer::~DiContainer() = default;

// An id must be free under the type and under each declared interface the object implements. Two
// unrelated classes that both implement IDisposable can't both be bound with the id "main", though
// without ids they can.
void DiContainer::RegisterInstance(const ContainerRegistry& registry) {
    Add(*registry.type, registry);
    // An object registered under an interface type itself is already filed there, so that
    // interface is passed over to avoid a second entry.
    for (const BindingInterfaces::Declared& interface : BindingInterfaces::All())
        if (*interface.type != *registry.type && interface.implements(*registry.object))
            Add(*interface.type, registry);
}

// The interface test casts the object, so call this while the object still exists.
void DiContainer::UnregisterInstance(const ContainerRegistry& registry) {
    Remove(*registry.type, registry);
    for (const BindingInterfaces::Declared& interface : BindingInterfaces::All())
        if (*interface.type != *registry.type && interface.implements(*registry.object))
            Remove(*interface.type, registry);
}

void DiContainer::Add(const std::type_info& type, const ContainerRegistry& registry) {
    const Entry entry{registry.object, registry.objectId};
    const std::type_index key(type);
    if (!registry.HasId()) {
        // Several objects may share a type here, and their order counts: FindFirst returns the
        // earliest one alive.
        auto list = FindKey(_map, key);
        if (list == _map.end())
            list = _map.insert(_map.end(), {key, {}});
        list->second.push_back(entry);
        return;
    }
    auto ids = FindKey(_mapWithIds, key);
    if (ids == _mapWithIds.end())
        ids = _mapWithIds.insert(_mapWithIds.end(), {key, {}});
    const auto taken = FindKey(ids->second, registry.id);
    if (taken == ids->second.end())
        ids->second.emplace_back(registry.id, entry);
    else if (!taken->second.IsAlive())
        taken->second = entry; // An object destroyed without being unbound no longer holds its id.
    else
        throw DuplicateBindingError(GameLog::GetTagText(Tag) + TypeName(type) +
                                    " already has id:" + registry.id);
}

void DiContainer::Remove(const std::type_info& type, const ContainerRegistry& registry) {
    const std::type_index key(type);
    if (!registry.HasId()) {
        const auto list = FindKey(_map, key);
        if (list == _map.end())
            return;
        // Matched by object id, and only the first match goes, so an object registered twice needs
        // two removals.
        const auto found = std::find_if(list->second.begin(), list->second.end(),
                                        [&](const Entry& entry) { return entry.id == registry.objectId; });
        if (found != list->second.end())
            list->second.erase(found);
        // Dropping the empty list means a type bound again later moves to the end of the order.
        if (list->second.empty())
            _map.erase(list);
        return;
    }
    const auto ids = FindKey(_mapWithIds, key);
    if (ids == _mapWithIds.end())
        return;
    const auto found = FindKey(ids->second, registry.id);
    if (found == ids->second.end())
        return;
    ids->second.erase(found);
    // Get takes a type's presence in this table to mean that it has id bindings, so no empty map
    // is left behind.
    if (ids->second.empty())
        _mapWithIds.erase(ids);
}

// The result points into the table's own storage and holds only until the next registration or
// removal.
const DiContainer::Entry* DiContainer::FindFirst(const std::type_info& type) const {
    const auto list = FindKey(_map, std::type_index(type));
    if (list != _map.end())
        for (const Entry& entry : list->second)
            if (entry.IsAlive())
                return &entry;
    return nullptr;
}

const DiContainer::Entry* DiContainer::FindWithId(const std::type_info& type, std::string_view id) const {
    const auto ids = FindKey(_mapWithIds, std::type_index(type));
    if (ids == _mapWithIds.end())
        return nullptr;
    const auto found = FindKey(ids->second, id);
    return found != ids->second.end() && found->second.IsAlive() ? &found->second : nullptr;
}

// The two tables don't stand in for each other: an object bound only with the id "main" is found
// with that id, but not by a call without one.
bool DiContainer::Has(const std::type_info& type, std::string_view id) const {
    return (id.empty() ? FindFirst(type) : FindWithId(type, id)) != nullptr;
}

Object& DiContainer::Get(const std::type_info& type, std::string_view id) const {
    if (const Entry* entry = id.empty() ? FindFirst(type) : FindWithId(type, id))
        return *entry->object;
    const std::string prefix = GameLog::GetTagText(Tag) + ShortTypeName(type);
    // The id is named only when the type has other id bindings; otherwise the message says that
    // the type itself is not found.
    if (!id.empty() && FindKey(_mapWithIds, std::type_index(type)) != _mapWithIds.end())
        throw BindingNotFoundError(prefix + " with id:" + std::string(id) + " not found in DiContainer");
    throw BindingNotFoundError(prefix + " not found in DiContainer");
}

// An object bound both with and without an id appears twice in the result.
std::vector<Object*> DiContainer::GetAll(const std::type_info& type) const {
    std::vector<Object*> all;
    if (const auto list = FindKey(_map, std::type_index(type)); list != _map.end())
        for (const Entry& entry : list->second)
            if (entry.IsAlive())
                all.push_back(entry.object);
    if (const auto ids = FindKey(_mapWithIds, std::type_index(type)); ids != _mapWithIds.end())
        for (const auto& [id, entry] : ids->second)
            if (entry.IsAlive())
                all.push_back(entry.object);
    if (all.empty())
        throw BindingNotFoundError(GameLog::GetTagText(Tag) + ShortTypeName(type) +
                                   " not found in DiContainer");
    return all;
}

std::vector<Object*> DiContainer::GetAllInstances() const {
    std::vector<Object*> all;
    // One object can be filed under its type and several interfaces, so it is noted only the first
    // time it is met.
    const auto note = [&](const Entry& entry) {
        if (entry.IsAlive() && std::find(all.begin(), all.end(), entry.object) == all.end())
            all.push_back(entry.object);
    };
    for (const auto& [type, list] : _map)
        for (const Entry& entry : list)
            note(entry);
    for (const auto& [type, ids] : _mapWithIds)
        for (const auto& [id, entry] : ids)
            note(entry);
    return all;
}

void DiContainer::Inject(Object& object, bool raiseInjected) {
    const std::type_index type(typeid(object));
    // Types recorded below as having no injections return here, without Describe being run again.
    if (_notInjectableTypes.contains(type))
        return;
    Fields fields;
    object.Describe(fields);
    bool injected = false;
    for (const Fields::Injection& injection : fields.injections) {
        try {
            if (injection.wantsAll) {
                // The injection's id plays no part here, and a list with nothing bound throws just
                // as a single missing object does.
                const std::vector<Object*> all = GetAll(*injection.type);
                injection.assign(all);
            } else {
                Object* const found = &Get(*injection.type, injection.id);
                // A single object is passed as a span of one, so both kinds of field are filled
                // through the same call.
                injection.assign(std::span(&found, 1));
            }
        } catch (const BindingNotFoundError&) {
            // The log names the class that asked, while the exception names the type that was
            // missing. Rethrowing skips OnInjected and the recording of the type, so injection can
            // be tried again once the binding exists.
            GameLog::LogError(Tag, "Injection error in " + ShortTypeName(typeid(object)));
            throw;
        }
        injected = true;
    }
    if (raiseInjected)
        if (auto* wants = dynamic_cast<IInjected*>(&object))
            wants->OnInjected();
    // The record is kept per type, so Describe must not list injections for some objects of a
    // class and none for others.
    if (!injected)
        _notInjectableTypes.insert(type);
}

// Each component gets OnInjected right after its own fields are filled, when components later in
// the list are still waiting for theirs. A missing binding throws out of the loop and leaves the
// rest without injection.
void DiContainer::InjectAllComponentsOn(Node& node) {
    for (Component* component : node.AllInChildren<Component>(Search::All))
        Inject(*component, true);
}

} // namespace fortsack
