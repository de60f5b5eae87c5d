#pragma once

#include "engine/content/Reader.h"
#include "engine/core/Ref.h"

#include <functional>
#include <span>
#include <typeinfo>

namespace fortsack {

class CloneMap;

/// How values of type T are read. A specialisation has `Read(const Reader&, T&)`, and may have
/// `Write(const Writer&, const T&)` and, if T can hold references, `Relink(T&, const CloneMap&)`.
template <class T>
struct Codec;

/// A `Codec` behind plain function pointers.
struct FieldType {
    const std::type_info& type;
    void (*read)(const Reader&, void* value);
    /// Null for a type that can't be written, such as a reference.
    void (*write)(const Writer&, const void* value);
    void (*copy)(const void* from, void* to);
    void (*relink)(void* value, const CloneMap&);

    template <class T>
    static const FieldType& Of();
};

/// The one list in which a class declares what content, cloning, saving and injection may touch:
///
///     void Gate::Describe(Fields& fields) {
///         fields("value", _value);
///         fields.Required("label", _label);
///         fields.Inject(_signalHub);
///         fields.Action("Open", this, &Gate::Open);
///     }
///
/// A subclass calls its base's `Describe` first. Plain structs may have a `Describe` too.
class Fields {
public:
    struct Field {
        std::string_view name;
        void* value;
        const FieldType* type;
        bool required;
    };

    struct Injection {
        const std::type_info* type;
        std::string_view id;
        /// The field is a list, which takes every match.
        bool wantsAll;
        bool (*matches)(Object& candidate);
        std::function<void(std::span<Object* const>)> assign;
    };

    /// What a call hands its action: a number, or a word such as a name.
    struct ActionArgument {
        int number = 0;
        std::string text;
    };

    struct NamedAction {
        std::string_view name;
        std::function<void(const ActionArgument& argument)> run;
        /// Whether its argument is a text rather than a number.
        bool takesText = false;
    };

    /// An authored field; when content leaves it out it keeps its initial value.
    template <class T>
    void operator()(std::string_view name, T& value) {
        authored.push_back({name, &value, &FieldType::Of<T>(), false});
    }

    template <class T>
    void Required(std::string_view name, T& value) {
        authored.push_back({name, &value, &FieldType::Of<T>(), true});
    }

    /// A field that the dependency container fills.
    template <class T>
    void Inject(Ref<T>& field, std::string_view id = {}) {
        AddInjection<T>(id, false, [&field](auto found) { field = dynamic_cast<T*>(found.front()); });
    }

    /// For interfaces, which a `Ref` can't hold.
    template <class T>
    void Inject(T*& field, std::string_view id = {}) {
        AddInjection<T>(id, false, [&field](auto found) { field = dynamic_cast<T*>(found.front()); });
    }

    template <class T>
    void Inject(std::vector<T*>& field) {
        AddInjection<T>({}, true, [&field](auto found) {
            field.clear();
            for (Object* object : found)
                field.push_back(dynamic_cast<T*>(object));
        });
    }

    /// A method, with no argument, one int or one text, that content may call by name. See `Call`.
    template <class Owner, class Method>
    void Action(std::string_view name, Owner* owner, Method method) {
        actions.push_back(
            {name,
             [owner, method]([[maybe_unused]] const ActionArgument& argument) {
                 if constexpr (std::is_invocable_v<Method, Owner*>)
                     std::invoke(method, owner);
                 else if constexpr (std::is_invocable_v<Method, Owner*, int>)
                     std::invoke(method, owner, argument.number);
                 else
                     std::invoke(method, owner, std::string_view(argument.text));
             },
             !std::is_invocable_v<Method, Owner*> && !std::is_invocable_v<Method, Owner*, int>});
    }

    template <class T>
    static Fields Of(T& described) {
        Fields fields;
        described.Describe(fields);
        return fields;
    }

    /// The authored field of that name, if it is a T.
    template <class T>
    T* Find(std::string_view name) const {
        for (const Field& field : authored)
            if (field.name == name && field.type->type == typeid(T))
                return static_cast<T*>(field.value);
        return nullptr;
    }

    /// Reads the members of a JSON object, except those named in `handled`.
    void Read(const Reader& reader, std::initializer_list<std::string_view> handled = {}) const;
    void Write(const Writer& writer) const;
    void Relink(const CloneMap& copies) const;

    std::vector<Field> authored;
    std::vector<Injection> injections;
    std::vector<NamedAction> actions;

private:
    template <class T, class Assign>
    void AddInjection(std::string_view id, bool wantsAll, Assign assign) {
        const auto matches = [](Object& candidate) { return dynamic_cast<T*>(&candidate) != nullptr; };
        injections.push_back({&typeid(T), id, wantsAll, matches, assign});
    }
};

/// Whether values of type T can be saved; fields of other types are left out of what `Fields::Write` writes.
template <class T>
concept Writes = requires(const Writer& writer, const T& value) {
    Codec<T>::Write(writer, value);
};

template <class T>
void WriteValue(const Writer& writer, const T& value) {
    if constexpr (requires { Codec<T>::Write(writer, value); })
        Codec<T>::Write(writer, value);
}

template <class T>
void RelinkValue(T& value, const CloneMap& copies) {
    if constexpr (requires { Codec<T>::Relink(value, copies); })
        Codec<T>::Relink(value, copies);
}

template <class T>
const FieldType& FieldType::Of() {
    static constexpr FieldType type{
        typeid(T), [](const Reader& reader, void* value) { Codec<T>::Read(reader, *static_cast<T*>(value)); },
        Writes<T> ? +[](const Writer& writer,
                        const void* value) { WriteValue(writer, *static_cast<const T*>(value)); }
                  : nullptr,
        [](const void* from, void* to) { *static_cast<T*>(to) = *static_cast<const T*>(from); },
        [](void* value, const CloneMap& copies) { RelinkValue(*static_cast<T*>(value), copies); }};
    return type;
}

} // namespace fortsack
