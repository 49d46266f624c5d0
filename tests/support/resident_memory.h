// How much memory the process holds, for tests that watch it for growth.
#pragma once

#include <cstdint>

namespace kavrix::test {

// Once the allocator has given back what it can, so that freed memory does not count.
std::int64_t ResidentKilobytes();

// The address sanitizer holds freed memory back for a while, and keeps its heap apart from the allocator's counts.
#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool kFreedMemoryHeldBack = true;
#else
inline constexpr bool kFreedMemoryHeldBack = false;
#endif

}  // namespace kavrix::test
