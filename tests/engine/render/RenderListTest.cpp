#include "engine/render/RenderList.h"

#include <gtest/gtest.h>

#include <array>

namespace fortsack {
namespace {

struct Item {
    int id = 0;
    int _slot = -1;
};

std::vector<int> Ids(const RenderList<Item>& list) {
    std::vector<int> ids;
    for (const Item* item : list.items)
        if (item)
            ids.push_back(item->id);
    return ids;
}

// Pooled objects go live and leave again level after level; with no frame drawn in between, the list must
// still stay near the number of live objects.
TEST(RenderList, StaysBoundedWithoutFramesAndKeepsTheOrder) {
    std::array<Item, 200> items;
    for (int i = 0; i < static_cast<int>(items.size()); ++i)
        items[i].id = i;
    RenderList<Item> list;
    list.Add(items[0]);
    list.Add(items[1]);
    for (int round = 0; round < 1000; ++round)
        for (int i = 2; i < static_cast<int>(items.size()); ++i) {
            list.Add(items[i]);
            list.Remove(items[i]);
        }
    EXPECT_LE(list.items.size(), 200u);
    EXPECT_EQ(Ids(list), (std::vector<int>{0, 1}));

    list.Add(items[5]);
    list.Remove(items[0]);
    list.Add(items[0]);
    list.Compact();
    EXPECT_EQ(list.items.size(), 3u);
    EXPECT_EQ(Ids(list), (std::vector<int>{1, 5, 0}));
    for (int slot = 0; slot < 3; ++slot)
        EXPECT_EQ(list.items[slot]->_slot, slot);
}

} // namespace
} // namespace fortsack
