#include "engine/content/Call.h"

#include "engine/content/NodeSearch.h"
#include "engine/content/Registered.h"
#include "engine/scene/Scene.h"

#include <charconv>

namespace fortsack {

namespace {

// The first component of the type on a node that passes the test, searching as `Call::Run` says.
Component* FindComponentNear(const Node& from, const ComponentType& type, std::string_view nodeName) {
    const auto onNode = [&](const Node& node) -> Component* {
        if (!nodeName.empty() && node.name != nodeName)
            return nullptr;
        for (const auto& component : node.Components())
            if (&component->Type() == &type)
                return component.get();
        return nullptr;
    };
    for (const Node* node = &from; node; node = node->Parent())
        if (Component* found = onNode(*node))
            return found;
    Node& start = const_cast<Node&>(from);
    if (Node* node = FindNear(start, [&](const Node& candidate) { return onNode(candidate) != nullptr; }))
        return onNode(*node);
    for (Scene* scene : Scenes::All())
        if (Node* node =
                FindNear(scene->Root(), [&](const Node& candidate) { return onNode(candidate) != nullptr; }))
            return onNode(*node);
    return nullptr;
}

bool HasAction(const ComponentType& type, std::string_view action) {
    // A bare instance, never placed on a node, only to ask it what it offers.
    const std::unique_ptr<Component> sample = type.create();
    for (const Fields::NamedAction& named : Fields::Of(*sample).actions)
        if (named.name == action)
            return true;
    return false;
}

} // namespace

void Call::Run(const Node& from) const {
    if (!_type)
        throw std::logic_error("an empty call was run");
    Component* component = FindComponentNear(from, *_type, _nodeName);
    if (!component)
        throw std::runtime_error("there is no " + _type->name +
                                 (_nodeName.empty() ? "" : " on " + _nodeName) + " to run " + _action +
                                 " on");
    for (const Fields::NamedAction& named : Fields::Of(*component).actions)
        if (named.name == _action) {
            named.run(_argument);
            return;
        }
    throw std::runtime_error(_type->name + " has no action " + _action);
}

void Codec<Call>::Read(const Reader& reader, Call& value) {
    value = Call();
    if (reader.IsNull())
        return;
    const std::string& text = reader.Text();
    const auto fail = [&] {
        reader.Fail("expected \"Class.Action\", perhaps with \"(3)\" and \"@Node\" after it");
    };

    std::string_view rest = text;
    if (const std::size_t at = rest.find('@'); at != std::string_view::npos) {
        value._nodeName = rest.substr(at + 1);
        rest = rest.substr(0, at);
        if (value._nodeName.empty())
            fail();
    }
    if (rest.ends_with(')')) {
        const std::size_t open = rest.find('(');
        if (open == std::string_view::npos)
            fail();
        const std::string_view number = rest.substr(open + 1, rest.size() - open - 2);
        const auto parsed = std::from_chars(number.data(), number.data() + number.size(), value._argument);
        if (number.empty() || parsed.ec != std::errc() || parsed.ptr != number.data() + number.size())
            fail();
        rest = rest.substr(0, open);
    }
    const std::size_t dot = rest.find('.');
    if (dot == std::string_view::npos || dot == 0 || dot + 1 == rest.size())
        fail();
    const std::string className(rest.substr(0, dot));
    value._action = rest.substr(dot + 1);
    value._type = Registry::FindComponent(className);
    if (!value._type)
        reader.Fail("there is no component \"" + className + "\"");
    if (!HasAction(*value._type, value._action))
        reader.Fail(className + " has no action \"" + value._action + "\"");
}

} // namespace fortsack
