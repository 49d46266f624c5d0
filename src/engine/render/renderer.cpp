/*
 * Keeps what renderers have in common: their material slots, their light map and their way into a
 * camera's draw list. Enabling joins a census, which SubmitVisible walks for each list; a renderer
 * that passes the layer, bounds and filter tests is stamped with the frame number and asked to
 * Submit. Submit and SubmitMesh then add one part for each slot that has a living material. Slots
 * hold shared materials until `material` or `materials` is read, which swaps in private copies.
 */
#include "engine/render/renderer.h"

#include <algorithm>

#include "engine/base/engine_log.h"
#include "engine/reflect/type.h"
#include "engine/render/lighting.h"
#include "engine/render/living.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/render_loop.h"
#include "engine/render/texture.h"

namespace kavrix {

void Renderer::OnEnable() { _enabled.Join(*this); }
void Renderer::OnDisable() { _enabled.Leave(); }

void Renderer::SetSharedMaterials(Materials materials) { _materials = std::move(materials); }

void Renderer::SetSharedMaterial(std::shared_ptr<Material> material) {
    // Assigning to a renderer without slots makes the first one; other slots are left alone.
    if (_materials.empty()) _materials.resize(1);
    _materials.front() = std::move(material);
}

// Replaces the slot's material by a copy unless it already is one that this renderer made. The
// weak pointers in _ownCopies remember those copies without keeping them alive, so repeated reads
// return the same object. A copy handed to another renderer is not in that one's list and is
// copied again there.
void Renderer::OwnMaterial(std::size_t slot) {
    auto& material = _materials[slot];
    std::erase_if(_ownCopies, [](const auto& copy) { return copy.expired(); });
    if (!material || std::ranges::any_of(_ownCopies, [&](const auto& copy) { return copy.lock() == material; })) return;
    material = material->Copy();
    material->SetName(material->name() + " (Instance)");
    _ownCopies.push_back(material);
}

const Renderer::Materials& Renderer::materials() {
    for (std::size_t slot = 0; slot < _materials.size(); ++slot) OwnMaterial(slot);
    return _materials;
}

std::shared_ptr<Material> Renderer::material() {
    // Only the first slot is made private; the others stay shared.
    if (!_materials.empty()) OwnMaterial(0);
    return sharedMaterial();
}

// The stamp starts at -2 and frame numbers at 0, so a renderer that was never seen does not match.
// While no frames are drawn the number stands still, and so does the answer.
bool Renderer::isVisible() const { return isActiveAndEnabled() && _lastSeenFrame == RenderLoop::frameNumber(); }

std::vector<Renderer*> Renderer::All() {
    std::vector<Renderer*> all = Census<Renderer>::All();
    std::erase_if(all, [](const Renderer* renderer) { return !renderer->alive(); });
    // Highest instance id first, so the result does not depend on the order within the census.
    std::ranges::sort(all, std::greater(), &Renderer::GetInstanceID);
    return all;
}

void Renderer::SubmitVisible(DrawList& list) {
    const auto& enabled = Census<Renderer, Enabled>::All();
    const std::int64_t frame = RenderLoop::frameNumber();
    for (std::size_t i = 0; i < enabled.size(); ++i) {
        // A crowd's renderers and objects lie all over memory: asking for a renderer two turns early, and for its
        // object one turn early, hides the wait.
        PrefetchComponents<2>(enabled, i);
        Renderer& renderer = *enabled[i];
        // The layer test comes first because it needs no bounds.
        if (!list.SeesLayer(renderer.gameObject().layer())) continue;
        Guarded("Renderer.Submit", [&] {
            const Bounds bounds = renderer.bounds();
            if (!list.Sees(bounds)) return;
            // An expired filter locks to null and hides nothing. Returning before the stamp means
            // that a level of detail which is not shown does not count as visible.
            if (const auto filter = renderer._filter.lock(); filter && !filter->Shows(renderer, list)) return;
            renderer._lastSeenFrame = frame;
            renderer.Submit(list, bounds);
        });
    }
}

void Renderer::Submit(DrawList& list, const Bounds& worldBounds) {
    for (int slot = 0; slot < std::ssize(_materials); ++slot) {
        const Material* material = MaterialAt(slot);
        if (material) list.Add(*this, slot, {material->renderQueue(), _sortingOrder, worldBounds.center});
    }
}

void Renderer::SubmitMesh(DrawList& list, const Bounds& worldBounds, const Mesh& mesh, std::span<const Matrix4x4> bones,
                          std::span<const std::uint32_t> boneSlots) const {
    // The mesh is added at the first living material and its index reused, so a renderer with only
    // empty slots adds nothing and the options are built once.
    std::optional<int> added;
    for (int slot = 0; slot < std::ssize(_materials); ++slot) {
        const Material* material = MaterialAt(slot);
        if (!material) continue;
        if (!added) {
            DrawOptions options = MakeDrawOptions();
            options.bones = bones;
            options.boneSlots = boneSlots;
            added = list.AddMesh(mesh, options);
        }
        // With 2 sub-meshes and 4 filled slots, the slots draw sub-meshes 0, 1, 1 and 1.
        list.AddPart(*added, std::min(slot, mesh.subMeshCount() - 1), *material,
                     {material->renderQueue(), _sortingOrder, worldBounds.center});
    }
}

DrawOptions Renderer::MakeDrawOptions() const {
    DrawOptions options{.model = transform().localToWorldMatrix(), .lightmapScaleOffset = _lightmapScaleOffset};
    const auto& lightmaps = LightmapSettings::Current().lightmaps;
    // The default index of -1, or one past the end of the current light maps, leaves the draw
    // without a light map.
    if (_lightmapIndex >= 0 && _lightmapIndex < std::ssize(lightmaps)) {
        options.lightmap = Living(lightmaps[_lightmapIndex].lightmapColor);
    }
    return options;
}

const Material* Renderer::MaterialAt(int slot) const {
    return slot >= 0 && slot < std::ssize(_materials) ? Living(_materials[slot]) : nullptr;
}

void Renderer::Describe(Type<Renderer>& type) {
    // "materials" appears twice on purpose: the field is Stored but not Script, so it reaches the
    // slots directly, while the property of that name reads through materials() and makes copies.
    type.Extends<Behaviour>()
        .Field("materials", &Renderer::_materials, Stored)
        .Field("sortingOrder", &Renderer::_sortingOrder, Script | Stored)
        .Field("sortingLayerName", &Renderer::_sortingLayerName, Script | Stored)
        .Field("lightmapIndex", &Renderer::_lightmapIndex, Script | Stored)
        .Field("lightmapScaleOffset", &Renderer::_lightmapScaleOffset, Script | Stored)
        .Property("sharedMaterial", &Renderer::sharedMaterial, &Renderer::SetSharedMaterial)
        .Property("sharedMaterials", &Renderer::sharedMaterials, &Renderer::SetSharedMaterials)
        .Property("material", &Renderer::material, &Renderer::SetSharedMaterial)
        .Property("materials", &Renderer::materials, &Renderer::SetSharedMaterials)
        .Property("bounds", &Renderer::bounds)
        .Property("isVisible", &Renderer::isVisible);
}

}  // namespace kavrix
