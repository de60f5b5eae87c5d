#pragma once

#include <functional>
#include <string_view>

// How content finds the nodes it names, shared by references, templates and calls.

namespace fortsack {

class Node;

/// The nearest node that passes the test: the start itself, else the closest below it, breadth first, else
/// the same from its parent, and so on up. Inactive nodes count.
Node* FindNear(Node& start, const std::function<bool(const Node&)>& test);

/// The node that a reference names: ".", "..", or the nearest node of a name; then a path of children.
Node* FindNodeNear(Node& origin, std::string_view path);

} // namespace fortsack
