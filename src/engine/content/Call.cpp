/*
 * Reads a call to a component's action from a line of text, and runs it on the component nearest
 * to a given node. Reading splits the text, looks up the class and checks the action against a
 * throwaway instance, so a misspelt name fails while content is read and not when the call is
 * made. Running searches for the component afresh each time, so one call can reach different
 * components as the tree changes.
 */
#include "engine/content/Call.h"

#include "engine/content/NodeSearch.h"
#include "engine/content/Registered.h"
#include "engine/scene/Scene.h"

#include <charconv>
#include <optional>

namespace fortsack {

namespace {

// The first component of the type on a node that passes the test, searching as `Call::Run` says.
Component* FindComponentNear(const Node& from, const ComponentType& type, std::string_view nodeName) {
    // Types are compared by address, so a component counts only if its own `Type()` is this very
    // object.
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
    // The search yields a node, so the test runs once more on it to get the component itself.
    if (Node* node = FindNear(start, [&](const Node& candidate) { return onNode(candidate) != nullptr; }))
        return onNode(*node);
    // The last resort takes the scenes in the order `All` gives, and the first match wins.
    for (Scene* scene : Scenes::All())
        if (Node* node =
                FindNear(scene->Root(), [&](const Node& candidate) { return onNode(candidate) != nullptr; }))
            return onNode(*node);
    return nullptr;
}

/// Whether the type offers the action, and whether it takes a text; none when it doesn't offer it.
std::optional<bool> ActionTakesText(const ComponentType& type, std::string_view action) {
    // A bare instance, never placed on a node, only to ask it what it offers.
    const std::unique_ptr<Component> sample = type.create();
    for (const Fields::NamedAction& named : Fields::Of(*sample).actions)
        if (named.name == action)
            return named.takesText;
    return std::nullopt;
}

} // namespace

void Call::Run(const Node& from) const {
    // A call that was read from null, or never read, has no type and ends here.
    if (!_type)
        throw std::logic_error("an empty call was run");
    Component* component = FindComponentNear(from, *_type, _nodeName);
    if (!component)
        throw std::runtime_error("there is no " + _type->name +
                                 (_nodeName.empty() ? "" : " on " + _nodeName) + " to run " + _action +
                                 " on");
    // The sample that `Read` checked is gone, so the action is looked up again on the live
    // component, whose own functions must run.
    for (const Fields::NamedAction& named : Fields::Of(*component).actions)
        if (named.name == _action) {
            named.run(_argument);
            return;
        }
    throw std::runtime_error(_type->name + " has no action " + _action);
}

void Codec<Call>::Read(const Reader& reader, Call& value) {
    // Starting from an empty call keeps a node name or argument of an earlier value from
    // surviving.
    value = Call();
    if (reader.IsNull())
        return;
    const std::string& text = reader.Text();
    // The code after each check relies on this not returning.
    const auto fail = [&] {
        reader.Fail("expected \"Class.Action\", perhaps with \"(3)\" or \"(Word)\" and \"@Node\" after it");
    };

    std::string_view rest = text;
    // Parts come off from the end: "Door.Open(3)@Gate" gives up "Gate", then "3", and leaves
    // "Door.Open". The first '@' splits, so an argument can't hold one.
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
        // In "Door.Open(3)" the parenthesis is at 9 and the size is 12, so 12 - 9 - 2 = 1
        // character remains: "3".
        const std::string_view inside = rest.substr(open + 1, rest.size() - open - 2);
        if (inside.empty())
            fail();
        // A number is handed to an action of an int, anything else to one of a text.
        const auto parsed =
            std::from_chars(inside.data(), inside.data() + inside.size(), value._argument.number);
        // Only a number that uses up the whole argument counts. "3rd" parses as 3 but leaves "rd",
        // so it becomes a text and the number goes back to 0.
        if (parsed.ec != std::errc() || parsed.ptr != inside.data() + inside.size()) {
            value._argument.number = 0;
            value._argument.text = inside;
        }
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
    const std::optional<bool> takesText = ActionTakesText(*value._type, value._action);
    if (!takesText)
        reader.Fail(className + " has no action \"" + value._action + "\"");
    // Only a text given to an action of an int is refused here; a call without an argument passes
    // for either kind.
    if (!*takesText && !value._argument.text.empty())
        fail();
}

} // namespace fortsack
