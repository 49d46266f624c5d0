// Where transforms and renderers live in memory. Those of one size come from runs of memory of their own, in the order
// they are made, away from objects, names, lists and buffers: the transforms of a character's bones lie side by side,
// and so do the renderers of a crowd, so that a frame that walks its skeletons and culls its renderers reads memory in
// order instead of all over the heap. Transform and Renderer take their storage from here by their own operator new
// (a window's RectTransforms do not: they are walked together with their objects); the pool serves any thread.
#pragma once

#include <cstddef>

namespace kavrix::scene_pool {

// Storage for one transform or renderer of `size` bytes; blocks of a size that was given back are used again first.
void* Allocate(std::size_t size);
// Gives back a block that Allocate returned for the same size.
void Release(void* block, std::size_t size) noexcept;

}  // namespace kavrix::scene_pool
