#pragma once

#include "engine/content/Fields.h"

namespace fortsack {

/// A field that refers to something to clone: in content, a template's resource path, or "@" and the name of
/// a node nearby (usually an inactive one). A path is loaded on first use.
class Template {
public:
    Template() = default;
    explicit Template(std::string path) : _path(std::move(path)) {}
    explicit Template(const Node& node);

    explicit operator bool() const { return !_path.empty() || _node; }
    /// Empty when this refers to a node.
    const std::string& Path() const { return _path; }

    /// Throws when the field is empty or the template is broken.
    const Node& Root() const;
    Node& Instantiate(Node* parent = nullptr) const;

private:
    friend struct Codec<Template>;

    std::string _path;
    Ref<const Node> _node;
};

template <>
struct Codec<Template> {
    static void Read(const Reader& reader, Template& value);
    static void Relink(Template& value, const CloneMap& copies);
};

} // namespace fortsack
