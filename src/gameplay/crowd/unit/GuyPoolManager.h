#pragma once

#include <map>
#include <string>

namespace fortsack {

class GuyController;
class Node;

/// The pools of units, one per template. Only what the level's unit registry calls is here so far.
class GuyPoolManager {
public:
    /// The run's pools.
    static GuyPoolManager& Instance();

    /// An active unit of the template at that resource path; none, with an error logged, when it can't be
    /// loaded.
    GuyController* Get(const std::string& path);
    /// An active unit of that template.
    GuyController* Get(const Node& unitTemplate);
    /// Puts the unit back into its pool; one that is not out of a pool is logged and left alone.
    void Return(GuyController& guy);

private:
    // The template path of each unit that is out, by the unit's node.
    std::map<const Node*, std::string> _out;
};

} // namespace fortsack
