#include "engine/scene/scene_pool.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <set>
#include <vector>

namespace kavrix::test {
namespace {

// Each block is filled with its own mark, so that two that overlap spoil each other's.
std::uint8_t Mark(std::size_t index) { return static_cast<std::uint8_t>(index * 7 + 1); }

bool KeptItsMark(const void* block, std::size_t bytes, std::uint8_t mark) {
    const auto* first = static_cast<const std::uint8_t*>(block);
    return first[0] == mark && first[bytes / 2] == mark && first[bytes - 1] == mark;
}

// Several megabytes, so that the blocks come from more than one of the pool's chunks, and the memory of every run or
// slab that was given back whole is used again instead of new memory.
TEST(ScenePool, BlocksBeyondOneChunkStayApartAndTheirMemoryIsUsedAgain) {
    struct Case {
        const char* name;
        void* (*allocate)(std::size_t);
        void (*release)(void*, std::size_t) noexcept;
        std::size_t bytes;
    };
    for (const Case& pool : {Case{"in order", scene_pool::AllocateInOrder, scene_pool::ReleaseInOrder, 1000},
                             Case{"by size", scene_pool::Allocate, scene_pool::Release, 496}}) {
        SCOPED_TRACE(pool.name);
        constexpr std::size_t kCount = 6000;
        std::vector<void*> blocks;
        for (std::size_t i = 0; i < kCount; ++i) {
            blocks.push_back(pool.allocate(pool.bytes));
            ASSERT_EQ(reinterpret_cast<std::uintptr_t>(blocks.back()) % 16, 0u);
            std::memset(blocks.back(), Mark(i), pool.bytes);
        }
        for (std::size_t i = 0; i < kCount; ++i) ASSERT_TRUE(KeptItsMark(blocks[i], pool.bytes, Mark(i))) << i;

        const std::set<void*> earlier(blocks.begin(), blocks.end());
        for (void* block : blocks) pool.release(block, pool.bytes);
        // Only the ends of the first and the last run or slab may hold blocks that were not there before: the first
        // is shared with blocks made before the test, and the last was not full.
        blocks.clear();
        std::size_t fresh = 0;
        for (std::size_t i = 0; i < kCount * 3 / 4; ++i) {
            blocks.push_back(pool.allocate(pool.bytes));
            fresh += !earlier.contains(blocks.back());
            std::memset(blocks.back(), Mark(i), pool.bytes);
        }
        EXPECT_LT(fresh, kCount / 20);
        for (std::size_t i = 0; i < blocks.size(); ++i) ASSERT_TRUE(KeptItsMark(blocks[i], pool.bytes, Mark(i))) << i;
        for (void* block : blocks) pool.release(block, pool.bytes);
    }
}

}  // namespace
}  // namespace kavrix::test
