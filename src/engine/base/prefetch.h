// Asking the processor early for memory that a walk over more than the cache holds will use a few steps on.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace kavrix {

namespace detail {
inline void FetchLines(const void* memory, std::size_t bytes) {
    constexpr std::uintptr_t kLine = 64;
    const auto start = reinterpret_cast<std::uintptr_t>(memory);
    for (std::uintptr_t line = start & ~(kLine - 1); line < start + bytes; line += kLine)
        __builtin_prefetch(reinterpret_cast<const void*>(line));
    // The compiler counts a function that only asks for memory as one without effects, and drops every call of it that
    // it did not inline early: the helpers below and the callers' own would vanish. This empty statement is an effect
    // that it must keep, and costs nothing.
    asm volatile("");
}
}  // namespace detail

// Every line that the bytes touch: what is asked for seldom starts where a line does.
inline void FetchSoon(const void* memory, std::size_t bytes) { detail::FetchLines(memory, bytes); }

template <class T>
void FetchSoon(std::span<const T> items) {
    FetchSoon(items.data(), items.size_bytes());
}

}  // namespace kavrix
