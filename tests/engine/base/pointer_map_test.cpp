#include "engine/base/pointer_map.h"

#include <gmock/gmock.h>

#include <vector>

namespace kavrix {
namespace {

// Neighbouring addresses, as the parts of a cloned tree have, through several growths of the table.
TEST(PointerMap, KeepsEveryValueThroughItsGrowthsAndFindsNoOtherKey) {
    std::vector<int> items(5000);
    PointerMap<const int*, int> map;
    for (int i = 0; i < std::ssize(items); ++i) {
        map[&items[i]] = i;
        ASSERT_EQ(map.size(), static_cast<std::size_t>(i) + 1);
    }
    for (int i = 0; i < std::ssize(items); ++i) {
        const int* found = map.Find(&items[i]);
        ASSERT_NE(found, nullptr) << i;
        EXPECT_EQ(*found, i);
    }
    const int stranger = 0;
    EXPECT_EQ(map.Find(&stranger), nullptr);
    EXPECT_EQ(map[&items[7]], 7);  // a known key is not added again
    EXPECT_EQ(map.size(), items.size());

    map.Clear();
    EXPECT_EQ(map.size(), 0u);
    EXPECT_EQ(map.Find(&items[7]), nullptr);
    map[&items[7]] = 70;
    EXPECT_EQ(*map.Find(&items[7]), 70);
}

}  // namespace
}  // namespace kavrix
