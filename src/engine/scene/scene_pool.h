// Where scene objects live in memory. Transforms and renderers of one size come from runs of memory of their own, in
// the order they are made, away from objects, names, lists and buffers: the transforms of a character's bones lie side
// by side, and so do the renderers of a crowd, so that a frame that walks its skeletons and culls its renderers reads
// memory in order instead of all over the heap. Transform and Renderer take their storage from here by their own
// operator new. Objects and their other components, a window's RectTransforms among them, come one after the other from
// a run that all sizes share: a cloned tree then lies in memory in the order in which its walks visit it, however
// large, instead of wherever the heap had room. The meshes that canvas renderers keep and the layouts of labels come
// from the same runs, in the order in which a canvas makes them. The pool serves any thread.
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

namespace kavrix::scene_pool {

// Storage for one transform or renderer of `size` bytes; blocks of a size that was given back are used again first.
void* Allocate(std::size_t size);
// Gives back a block that Allocate returned for the same size.
void Release(void* block, std::size_t size) noexcept;

// Storage for an object or component of `size` bytes, right after the one made before it. A run's memory is used again
// once every block in it has been given back.
void* AllocateInOrder(std::size_t size);
// Gives back a block that AllocateInOrder returned for the same size.
void ReleaseInOrder(void* block, std::size_t size) noexcept;

// For the lists that are walked with the objects that hold them.
template <class T>
struct InOrderAllocator {
    using value_type = T;

    InOrderAllocator() = default;
    template <class U>
    InOrderAllocator(const InOrderAllocator<U>&) {}

    T* allocate(std::size_t count) { return static_cast<T*>(AllocateInOrder(count * sizeof(T))); }
    void deallocate(T* items, std::size_t count) noexcept { ReleaseInOrder(items, count * sizeof(T)); }
    template <class U>
    bool operator==(const InOrderAllocator<U>&) const {
        return true;
    }
};

// The components or children of an object, or the roots of a scene.
template <class T>
using OwnerList = std::vector<std::unique_ptr<T>, InOrderAllocator<std::unique_ptr<T>>>;

}  // namespace kavrix::scene_pool
