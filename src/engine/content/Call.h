#pragma once

#include "engine/content/Fields.h"

namespace fortsack {

struct ComponentType;

/// A field by which content calls a component's action (see `Fields::Action`), as buttons and clip events do.
/// It is written "Class.Action", optionally followed by "(3)" or "(Word)" for an argument and "@Name" for a
/// node's name.
class Call {
public:
    /// Runs the action on the component of that class nearest to `from`: on it or an ancestor, else below
    /// the nearest ancestor that has one, else in any scene. Throws when there is none.
    void Run(const Node& from) const;

private:
    friend struct Codec<Call>;

    const ComponentType* _type = nullptr;
    std::string _action;
    std::string _nodeName;
    Fields::ActionArgument _argument;
};

template <>
struct Codec<Call> {
    static void Read(const Reader& reader, Call& value);
};

} // namespace fortsack
