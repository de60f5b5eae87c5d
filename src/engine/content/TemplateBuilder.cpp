/*
 * Builds a node tree from JSON in two passes. `BuildNode` recursively creates nodes and components
 * and queues each component's reader; `BuildTemplate` then reads and checks the queued fields. A
 * problem in either pass is thrown with its file and path.
 */
#include "engine/content/Loading.h"
#include "engine/content/Registered.h"
#include "engine/scene/Layers.h"

#include <cctype>

// Makes nodes from an expanded template. Components' fields are read only once every node exists, so that
// a reference may name any node of the tree, also one that comes later.

namespace fortsack {

namespace {

// Neither part is owned: the component belongs to its node, and the reader points into the JSON
// tree, so both must last until the second pass ends.
struct PendingFields {
    Component* component;
    Reader reader;
};

constexpr std::string_view UnnamedNode = "Node";

void BuildNode(const Reader& at, Node& node, std::vector<PendingFields>& pending) {
    if (!at.IsObject())
        at.Fail("expected an object");
    // Held back until the loop ends, so that activity is set after the children and components
    // exist, wherever "active" stands among the keys.
    std::optional<bool> active;
    for (const std::string& key : at.Keys()) {
        const Reader value = at.Member(key);
        if (key == "name") {
            // The caller has already named the node. An absent name gives "Node", but one written
            // as null fails here.
            value.Text();
        } else if (key == "layer") {
            node.SetLayer(ReadLayer(value));
        } else if (key == "tag") {
            node.tag = value.Text();
        } else if (key == "active") {
            active = value.Bool();
        } else if (key == "position") {
            node.SetLocalPosition(ReadValue<Vec3>(value));
        } else if (key == "rotation") {
            node.SetLocalRotation(Euler(ReadValue<Vec3>(value)));
        } else if (key == "scale") {
            node.SetLocalScale(ReadValue<Vec3>(value));
        } else if (key == "children") {
            for (std::size_t i = 0; i < value.Size(); ++i) {
                const Reader child = value.Element(i);
                const Reader name = child.Member("name");
                BuildNode(child, Node::Create(name.IsNull() ? std::string(UnnamedNode) : name.Text(), &node),
                          pending);
            }
        } else if (std::isupper(static_cast<unsigned char>(key[0]))) {
            // A null left here removed nothing that was inherited; it means no component all the same.
            if (value.IsNull())
                continue;
            // "Class#2" is a second component of one class.
            const std::string className = key.substr(0, key.find('#'));
            const ComponentType* type = Registry::FindComponent(className);
            if (!type)
                value.Fail("there is no component \"" + className + "\"");
            if (!value.IsObject())
                value.Fail("expected an object of the component's fields");
            Component& component = node.Add(*type);
            Registry::NoteMade(type->name);
            if (const Reader enabled = value.Member("enabled"); !enabled.IsNull())
                component.SetEnabled(enabled.Bool());
            // `On` makes this node the origin from which the component's references are searched;
            // the path stays the same.
            pending.push_back({&component, value.On(node, value.Field())});
        } else {
            value.Fail("unknown field");
        }
    }
    if (active)
        node.SetActive(*active);
}

} // namespace

std::unique_ptr<Node> BuildTemplate(const Json& tree, const std::string& file) {
    const Reader root(tree, file);
    if (root.Has("type"))
        root.Fail("this is an asset, not a template");
    const Reader name = root.Member("name");
    auto node = std::make_unique<Node>(name.IsNull() ? std::string(UnnamedNode) : name.Text());
    std::vector<PendingFields> pending;
    BuildNode(root, *node, pending);
    for (const PendingFields& fields : pending) {
        // "enabled" is passed along because the first pass has already applied it.
        Fields::Of(*fields.component).Read(fields.reader, {"enabled"});
        try {
            // Runs before later components in the queue have their fields, so a check can't rely
            // on those. Its `invalid_argument` becomes a `ContentError` that names the component's
            // place.
            fields.component->Check();
        } catch (const std::invalid_argument& error) {
            fields.reader.Fail(error.what());
        }
    }
    return node;
}

} // namespace fortsack
