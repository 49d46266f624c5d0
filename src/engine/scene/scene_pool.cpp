#include "engine/scene/scene_pool.h"

#include <array>
#include <cstdint>
#include <mutex>
#include <new>
#include <type_traits>
#include <utility>

#if __has_include(<sys/mman.h>)
#include <sys/mman.h>
#endif

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#endif

namespace kavrix::scene_pool {
namespace {

constexpr std::size_t kGrain = 16;
constexpr std::size_t kLargest = 1024;
constexpr std::size_t kSlabBytes = 32 * 1024;

struct FreeBlock {
    FreeBlock* next;
};

// The head of each slab, which links it to the one made before; blocks are cut from the rest. Through these links
// every slab stays reachable from the pool, even when all its blocks are given back.
struct alignas(64) Slab {
    Slab* previous;
};

// Trivially destroyed, so that a component that ends after the statics still has somewhere to go back to. Slabs are
// kept for the life of the process: what is given back is used again by the next component of its size.
struct SizeClass {
    FreeBlock* freeBlocks = nullptr;
    std::byte* next = nullptr;
    std::byte* end = nullptr;
};

// A run of the blocks of all sizes, aligned to its size so that a block finds its run. It is used again, from its
// start, once it holds no block; runs are linked from the pool like slabs.
constexpr std::size_t kRunBytes = 64 * 1024;

struct alignas(64) Run {
    Run* previous;
    Run* nextEmpty = nullptr;
    std::size_t blocks = 0;
};

struct InOrder {
    Run* current = nullptr;
    std::byte* next = nullptr;
    std::byte* end = nullptr;
    Run* empty = nullptr;
    Run* runs = nullptr;
};

// Slabs and runs are cut from chunks that ask the system for large pages: a tree or a crowd of some thousand parts
// then lies in a few pages instead of hundreds, and its walks seldom wait for the processor to look up where a page is,
// a wait that costs several reads of memory, and more under a hypervisor. A chunk is kept for the life of the process,
// like what is cut from it.
constexpr std::size_t kChunkBytes = 2 << 20;
static_assert(kChunkBytes % kRunBytes == 0 && kChunkBytes % kSlabBytes == 0);

struct Chunk {
    std::byte* next = nullptr;
    std::byte* end = nullptr;
};

struct Pool {
    std::mutex mutex;
    std::array<SizeClass, kLargest / kGrain + 1> sizes{};
    Slab* slabs = nullptr;
    InOrder inOrder;
    Chunk forSlabs;
    Chunk forRuns;
};

static_assert(std::is_trivially_destructible_v<Pool>);

Pool& ThePool() {
    static constinit Pool pool;
    return pool;
}

std::size_t Rounded(std::size_t size) { return (size + kGrain - 1) / kGrain * kGrain; }

// Under the address sanitizer, a block that is not handed out reads as freed memory, so that a component used after
// its end is still caught.
void Poison([[maybe_unused]] void* block, [[maybe_unused]] std::size_t size) {
#if defined(__SANITIZE_ADDRESS__)
    ASAN_POISON_MEMORY_REGION(block, size);
#endif
}

void Unpoison([[maybe_unused]] void* block, [[maybe_unused]] std::size_t size) {
#if defined(__SANITIZE_ADDRESS__)
    ASAN_UNPOISON_MEMORY_REGION(block, size);
#endif
}

void AdviseLargePages([[maybe_unused]] std::byte* memory, [[maybe_unused]] std::size_t bytes) {
#if defined(MADV_HUGEPAGE)
    // Only advice: where large pages are off or none is free, the chunk has ordinary pages and nothing else changes.
    madvise(memory, bytes, MADV_HUGEPAGE);
#endif
}

// `bytes` divides the chunk, so what is cut keeps the chunk's alignment to its own size.
std::byte* CutFrom(Chunk& chunk, std::size_t bytes) {
    if (chunk.next == chunk.end) {
        chunk.next = static_cast<std::byte*>(::operator new(kChunkBytes, std::align_val_t(kChunkBytes)));
        chunk.end = chunk.next + kChunkBytes;
        AdviseLargePages(chunk.next, kChunkBytes);
    }
    return std::exchange(chunk.next, chunk.next + bytes);
}

}  // namespace

void* Allocate(std::size_t size) {
    const std::size_t rounded = Rounded(size);
    if (rounded > kLargest) return ::operator new(size);
    Pool& pool = ThePool();
    const std::scoped_lock lock(pool.mutex);
    SizeClass& kind = pool.sizes[rounded / kGrain];
    if (FreeBlock* block = kind.freeBlocks) {
        Unpoison(block, rounded);
        kind.freeBlocks = block->next;
        return block;
    }
    if (kind.end - kind.next < static_cast<std::ptrdiff_t>(rounded)) {
        std::byte* slab = CutFrom(pool.forSlabs, kSlabBytes);
        pool.slabs = ::new (slab) Slab{pool.slabs};
        kind.next = slab + sizeof(Slab);
        kind.end = slab + kSlabBytes;
        Poison(kind.next, kind.end - kind.next);
    }
    std::byte* block = std::exchange(kind.next, kind.next + rounded);
    Unpoison(block, rounded);
    return block;
}

namespace {

std::byte* StartOf(Run* run) { return reinterpret_cast<std::byte*>(run) + sizeof(Run); }

// The current run is full: an empty one takes its place, or a new one.
void BeginRun(Pool& pool) {
    InOrder& order = pool.inOrder;
    Run* run = order.empty;
    if (run) {
        order.empty = run->nextEmpty;
    } else {
        run = order.runs = ::new (CutFrom(pool.forRuns, kRunBytes)) Run{order.runs};
    }
    if (Run* full = order.current; full && full->blocks == 0) {
        full->nextEmpty = order.empty;
        order.empty = full;
    }
    order.current = run;
    order.next = StartOf(run);
    order.end = reinterpret_cast<std::byte*>(run) + kRunBytes;
    Poison(order.next, order.end - order.next);
}

}  // namespace

void* AllocateInOrder(std::size_t size) {
    const std::size_t rounded = Rounded(size);
    if (rounded > kLargest) return ::operator new(size);
    Pool& pool = ThePool();
    const std::scoped_lock lock(pool.mutex);
    InOrder& order = pool.inOrder;
    if (order.end - order.next < static_cast<std::ptrdiff_t>(rounded)) BeginRun(pool);
    ++order.current->blocks;
    std::byte* block = std::exchange(order.next, order.next + rounded);
    Unpoison(block, rounded);
    return block;
}

void ReleaseInOrder(void* block, std::size_t size) noexcept {
    if (!block) return;
    const std::size_t rounded = Rounded(size);
    if (rounded > kLargest) return ::operator delete(block, size);
    Pool& pool = ThePool();
    const std::scoped_lock lock(pool.mutex);
    Poison(block, rounded);
    InOrder& order = pool.inOrder;
    auto* run = reinterpret_cast<Run*>(reinterpret_cast<std::uintptr_t>(block) & ~(kRunBytes - 1));
    if (--run->blocks != 0) return;
    if (run == order.current) {
        order.next = StartOf(run);
    } else {
        run->nextEmpty = order.empty;
        order.empty = run;
    }
}

void Release(void* block, std::size_t size) noexcept {
    if (!block) return;
    const std::size_t rounded = Rounded(size);
    if (rounded > kLargest) return ::operator delete(block, size);
    Pool& pool = ThePool();
    const std::scoped_lock lock(pool.mutex);
    FreeBlock*& reused = pool.sizes[rounded / kGrain].freeBlocks;
    reused = ::new (block) FreeBlock{reused};
    Poison(block, rounded);
}

}  // namespace kavrix::scene_pool
