#pragma once

#include <algorithm>
#include <vector>

namespace fortsack {

/// Objects registered in the order they went live. A removal leaves a hole, which the next drawn frame
/// closes, so the order never depends on who left. Holes are also closed when they outnumber the objects,
/// so that a game that goes on without drawing (a hidden window, a test run) doesn't keep one for every
/// object that ever went live.
template <class T>
struct RenderList {
    std::vector<T*> items;
    int holes = 0;

    void Add(T& item) {
        if (item._slot >= 0)
            return;
        if (holes > 64 && holes * 2 > static_cast<int>(items.size()))
            Compact();
        item._slot = static_cast<int>(items.size());
        items.push_back(&item);
    }

    void Remove(T& item) {
        if (item._slot < 0)
            return;
        items[item._slot] = nullptr;
        item._slot = -1;
        ++holes;
    }

    void Compact() {
        if (holes == 0)
            return;
        std::erase(items, nullptr);
        for (std::size_t i = 0; i < items.size(); ++i)
            items[i]->_slot = static_cast<int>(i);
        holes = 0;
    }
};

} // namespace fortsack
