/*
 * Resolves a template field to the node to clone. `Read` stores either a path or a nearby node,
 * `Root` turns that into a node, and `Instantiate` clones it under the given parent.
 */
#include "engine/content/Template.h"

#include "engine/content/Codecs.h"
#include "engine/content/NodeSearch.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/Node.h"

namespace fortsack {

Template::Template(const Node& node) : _node(&node) {}

const Node& Template::Root() const {
    // The path is loaded here rather than in `Read`, so a missing file shows up early but broken
    // content only on use.
    if (!_path.empty())
        return Content::LoadTemplate(_path);
    if (const Node* node = _node.Get())
        return *node;
    throw std::logic_error("an empty template field was used");
}

Node& Template::Instantiate(Node* parent) const {
    return Root().Clone(parent);
}

void Codec<Template>::Read(const Reader& reader, Template& value) {
    // Cleared first, so null gives an empty field and a failed read leaves no old target.
    value = Template();
    if (reader.IsNull())
        return;
    const std::string& text = reader.Text();
    if (text.starts_with('@')) {
        if (!reader.Origin())
            reader.Fail("\"@\" names a node, which only a template has");
        const Node* node = FindNodeNear(*reader.Origin(), std::string_view(text).substr(1));
        if (!node)
            reader.Fail("there is no node \"" + text.substr(1) + "\" nearby");
        value._node = node;
    } else {
        // Only looked for: loading it here could loop, since a template may well spawn copies of itself.
        if (!Content::Exists(text))
            reader.Fail("there is no template \"" + text + "\"");
        value._path = text;
    }
}

void Codec<Template>::Relink(Template& value, const CloneMap& copies) {
    // A path means the same in every copy, so only a node reference goes through `CopyOf`. The
    // cast merely fits its parameter.
    if (const Node* node = value._node.Get())
        value._node = static_cast<const Node*>(CopyOf(const_cast<Node*>(node), copies));
}

} // namespace fortsack
