/*
 * Searches the start's own subtree, then its parent's, and so on up to the root, each breadth
 * first, so the match in the smallest enclosing subtree wins.
 */
#include "engine/content/NodeSearch.h"

#include "engine/scene/Node.h"

#include <deque>

namespace fortsack {

namespace {

Node* FindWithin(Node& root, const std::function<bool(const Node&)>& test, const Node* skip) {
    std::deque<Node*> waiting{&root};
    while (!waiting.empty()) {
        Node* node = waiting.front();
        waiting.pop_front();
        // The level below already searched this branch.
        if (node == skip)
            continue;
        if (test(*node))
            return node;
        for (int i = 0; i < node->ChildCount(); ++i)
            waiting.push_back(&node->Child(i));
    }
    return nullptr;
}

} // namespace

Node* FindNear(Node& start, const std::function<bool(const Node&)>& test) {
    const Node* searched = nullptr;
    // From B in A(B, C), this tests B's subtree, then A and C with B skipped, so no node is tested
    // twice.
    for (Node* level = &start; level; searched = level, level = level->Parent())
        if (Node* found = FindWithin(*level, test, searched))
            return found;
    return nullptr;
}

Node* FindNodeNear(Node& origin, std::string_view path) {
    const std::size_t slash = path.find('/');
    const std::string_view first = path.substr(0, slash);
    Node* node = nullptr;
    if (first == ".")
        node = &origin;
    else if (first == "..")
        node = origin.Parent();
    else if (!first.empty())
        node = FindNear(origin, [first](const Node& candidate) { return candidate.name == first; });
    if (!node || slash == std::string_view::npos)
        return node;
    // Only the first name is searched for widely: "Door/Lamp" takes the nearest Door and asks it
    // for "Lamp", without trying a farther Door if that fails.
    return node->FindChild(path.substr(slash + 1));
}

} // namespace fortsack
