#include "soak/measures.h"

#include <malloc.h>

#include <filesystem>

#include "app/lua/lua_manager.h"
#include "engine/audio/audio_clip.h"
#include "engine/base/format.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/texture.h"
#include "engine/scene/scene.h"
#include "engine/script/lua_machine.h"
#include "support/resident_memory.h"

namespace kavrix::soak {
namespace {

enum Figure {
    kGameObjects,
    kComponents,
    kTextures,
    kMeshes,
    kMaterials,
    kClips,
    kLuaHeap,
    kLuaReferences,
    kNativeHeap,
    kResident,
    kDescriptors,
    kFigures
};

void Count(const GameObject& object, std::int64_t& objects, std::int64_t& components) {
    ++objects;
    components += static_cast<std::int64_t>(object.components().size());
    for (const auto& child : object.children()) Count(*child, objects, components);
}

// What the allocator has handed out and not had back, over all its arenas.
std::int64_t NativeHeapKilobytes() {
    const struct mallinfo2 info = mallinfo2();
    return static_cast<std::int64_t>((info.uordblks + info.hblkhd) / 1024);
}

std::int64_t OpenDescriptors() {
    std::int64_t count = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) ++count;
    return count - 1;  // the listing's own
}

}  // namespace

const std::vector<Measure>& Measures() {
    // Pools and caches may settle a little later than the warm-up; a leak of one object a round outgrows these within
    // ten rounds. The resident size swings by some 50 MB from one start to the next while the allocator's own count
    // stays within a few, so it is the native heap that holds memory to account.
    static const std::vector<Measure> measures = {
        {"game objects", "", 4},
        {"components", "", 8},
        {"textures", "", 4},
        {"meshes", "", 2},
        {"materials", "", 2},
        {"audio clips", "", 2},
        {"Lua heap", " KB", 256},
        {"Lua references", "", 4},
        {"native heap", " KB", test::kFreedMemoryHeldBack ? -1 : 8 * 1024},
        {"resident memory", " KB", test::kFreedMemoryHeldBack ? -1 : 64 * 1024},
        {"open descriptors", "", 2},
    };
    return measures;
}

Sample TakeSample() {
    Sample sample(kFigures, 0);
    std::vector<Handle<GameObject>> roots = Scene::Persistent().GetRootGameObjects();
    for (const Handle<Scene>& scene : Scene::All())
        std::ranges::copy(scene->GetRootGameObjects(), std::back_inserter(roots));
    for (const auto& root : roots) Count(*root, sample[kGameObjects], sample[kComponents]);
    sample[kTextures] = static_cast<std::int64_t>(Texture::All().size());
    sample[kMeshes] = static_cast<std::int64_t>(Mesh::All().size());
    sample[kMaterials] = static_cast<std::int64_t>(Material::All().size());
    sample[kClips] = static_cast<std::int64_t>(AudioClip::All().size());
    if (const auto lua = LuaManager::Current(); lua && lua->machine()) {
        lua->machine()->CollectGarbage();
        sample[kLuaHeap] = static_cast<std::int64_t>(lua->machine()->heapBytes() / 1024);
        sample[kLuaReferences] = lua->machine()->referenceCount();
    }
    sample[kNativeHeap] = NativeHeapKilobytes();
    sample[kResident] = test::ResidentKilobytes();
    sample[kDescriptors] = OpenDescriptors();
    return sample;
}

std::string Describe(const Sample& sample) {
    std::string text;
    for (std::size_t i = 0; i < sample.size(); ++i) {
        if (!text.empty()) text += ", ";
        text += Format("{0} {1}{2}", Measures()[i].name, sample[i], Measures()[i].unit);
    }
    return text;
}

std::vector<std::string> Growth(const Sample& before, const Sample& after) {
    std::vector<std::string> lines;
    for (std::size_t i = 0; i < before.size(); ++i) {
        const Measure& measure = Measures()[i];
        const std::int64_t grown = after[i] - before[i];
        if (measure.allowance < 0 || grown <= measure.allowance) continue;
        lines.push_back(Format("{0} grew from {1}{3} to {2}{3}, more than the {4}{3} allowed", measure.name, before[i],
                               after[i], measure.unit, measure.allowance));
    }
    return lines;
}

}  // namespace kavrix::soak
