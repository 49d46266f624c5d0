// Memory that the pump's responses leave behind, kept for the next ones. Each response lives until the scripts let go
// of it, so thousands are alive at once and die together in one collection; without this the heap would hand their
// pages back to the system only to fault them in again. The run owns what is kept, and bounds it.
#pragma once

#include <new>
#include <vector>

#include "engine/base/bytes.h"
#include "engine/base/per_run.h"

namespace kavrix {

// Blocks of one size. Once the run has ended, blocks go straight back to the heap.
template <std::size_t Size>
class SpareBlocks {
public:
    static constexpr std::size_t kMostKept = 16384;

    SpareBlocks() { _blocks.reserve(kMostKept); }
    SpareBlocks(const SpareBlocks&) = delete;
    SpareBlocks& operator=(const SpareBlocks&) = delete;
    ~SpareBlocks() {
        for (void* block : _blocks) ::operator delete(block);
    }

    static void* Take() {
        std::vector<void*>& blocks = PerRun<SpareBlocks>()._blocks;
        if (blocks.empty()) return ::operator new(Size);
        void* block = blocks.back();
        blocks.pop_back();
        return block;
    }

    static void Give(void* block) {
        SpareBlocks* spare = FindPerRun<SpareBlocks>();
        if (!spare || spare->_blocks.size() == kMostKept) return ::operator delete(block);
        spare->_blocks.push_back(block);
    }

private:
    std::vector<void*> _blocks;
};

// For std::allocate_shared: single objects come from the spare blocks of their size.
template <class T>
struct SpareAllocator {
    using value_type = T;
    static_assert(alignof(T) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__);

    SpareAllocator() = default;
    template <class Other>
    SpareAllocator(const SpareAllocator<Other>&) {}

    T* allocate(std::size_t count) {
        if (count != 1) return std::allocator<T>().allocate(count);
        return static_cast<T*>(SpareBlocks<sizeof(T)>::Take());
    }
    void deallocate(T* object, std::size_t count) {
        if (count != 1) return std::allocator<T>().deallocate(object, count);
        SpareBlocks<sizeof(T)>::Give(object);
    }

    template <class Other>
    bool operator==(const SpareAllocator<Other>&) const {
        return true;
    }
};

// Byte arrays of small packets' bodies.
class SpareBodies {
public:
    static constexpr std::size_t kMostKept = 16384;
    static constexpr std::size_t kLargestKept = 1024;

    // An empty array, with room for a small body when one was kept.
    static Bytes Take() {
        std::vector<Bytes>& bodies = PerRun<SpareBodies>()._bodies;
        if (bodies.empty()) return {};
        Bytes body = std::move(bodies.back());
        bodies.pop_back();
        return body;
    }

    static void Give(Bytes&& body) {
        SpareBodies* spare = FindPerRun<SpareBodies>();
        if (!spare || spare->_bodies.size() == kMostKept || body.capacity() == 0 || body.capacity() > kLargestKept) {
            return;
        }
        body.clear();
        spare->_bodies.push_back(std::move(body));
    }

private:
    std::vector<Bytes> _bodies;
};

}  // namespace kavrix
