// Memory that the pump's responses leave behind, kept for the next ones. Each response lives until the scripts let go
// of it, so thousands are alive at once and die together in one collection; without this the heap would hand their
// pages back to the system only to fault them in again. The run owns what is kept, and bounds it.
#pragma once

#include <new>
#include <optional>
#include <vector>

#include "engine/base/bytes.h"
#include "engine/base/per_run.h"

namespace kavrix {

// A bounded stack of what was kept; each class below keeps one for each run.
template <class Item>
class SpareStack {
public:
    static constexpr std::size_t kMostKept = 16384;

    void Reserve() { _items.reserve(kMostKept); }

    // The item kept last, if any.
    std::optional<Item> Pop() {
        if (_items.empty()) return std::nullopt;
        Item item = std::move(_items.back());
        _items.pop_back();
        return item;
    }

    // Takes the item over; when the stack is full, leaves it to the caller and answers false.
    bool Push(Item& item) {
        if (_items.size() == kMostKept) return false;
        _items.push_back(std::move(item));
        return true;
    }

private:
    std::vector<Item> _items;
};

// Blocks of one size. Once the run has ended, blocks go straight back to the heap.
template <std::size_t Size>
class SpareBlocks {
public:
    SpareBlocks() { _blocks.Reserve(); }
    SpareBlocks(const SpareBlocks&) = delete;
    SpareBlocks& operator=(const SpareBlocks&) = delete;
    ~SpareBlocks() {
        while (const std::optional<void*> block = _blocks.Pop()) ::operator delete(*block);
    }

    static void* Take() {
        if (const std::optional<void*> block = PerRun<SpareBlocks>()._blocks.Pop()) return *block;
        return ::operator new(Size);
    }

    static void Give(void* block) {
        SpareBlocks* spare = FindPerRun<SpareBlocks>();
        if (!spare || !spare->_blocks.Push(block)) ::operator delete(block);
    }

private:
    SpareStack<void*> _blocks;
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
    static constexpr std::size_t kLargestKept = 1024;

    // An empty array, with room for a small body when one was kept.
    static Bytes Take() { return PerRun<SpareBodies>()._bodies.Pop().value_or(Bytes()); }

    static void Give(Bytes&& body) {
        SpareBodies* spare = FindPerRun<SpareBodies>();
        if (!spare || body.capacity() == 0 || body.capacity() > kLargestKept) return;
        body.clear();
        spare->_bodies.Push(body);
    }

private:
    SpareStack<Bytes> _bodies;
};

}  // namespace kavrix
