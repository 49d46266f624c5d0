/*
 * Makes copies of materials with given stencil settings and hands out the same copy for the same
 * base and state. The list of copies holds them weakly, so the callers' pointers decide how long
 * each lives.
 */
#include "engine/canvas/stencil_material.h"

#include "engine/base/engine_log.h"
#include "engine/base/format.h"
#include "engine/base/per_run.h"
#include "engine/render/material.h"

namespace kavrix {

namespace {

// ApplyTo pairs these names with its values by position, so both lists must keep the same order.
constexpr const char* kProperties[] = {"_Stencil",         "_StencilOp",        "_StencilComp",
                                       "_StencilReadMask", "_StencilWriteMask", "_ColorMask"};

struct Copies {
    struct Entry {
        // The id identifies the base without keeping it alive.
        int baseId;
        StencilState state;
        std::weak_ptr<Material> copy;
    };

    std::vector<Entry> entries;
};

}  // namespace

void StencilState::ApplyTo(Material& material) const {
    const int values[] = {id,        static_cast<int>(operation), static_cast<int>(compare), readMask,
                          writeMask, static_cast<int>(colorMask)};
    for (size_t i = 0; i < std::size(kProperties); ++i) material.SetInt(kProperties[i], values[i]);
    // Not among the required properties, so a shader without it is still accepted.
    material.SetInt("_UseAlphaClip", useAlphaClip() ? 1 : 0);
}

const char* StencilState::MissingProperty(const Material& material) {
    for (const char* property : kProperties) {
        if (!material.HasProperty(property)) return property;
    }
    return nullptr;
}

std::shared_ptr<Material> StencilMaterial(const std::shared_ptr<Material>& base, const StencilState& state) {
    if (!base) return base;
    if (const char* missing = StencilState::MissingProperty(*base)) {
        EngineLog::Warning(Format("Material {0} cannot be masked: it has no {1} property", base->name(), missing));
        return base;
    }
    auto& entries = PerRun<Copies>().entries;
    // With dead entries removed first, the search below meets living copies, and lock has
    // something to return.
    std::erase_if(entries, [](const Copies::Entry& entry) { return entry.copy.expired(); });
    for (const Copies::Entry& entry : entries) {
        if (entry.baseId == base->GetInstanceID() && entry.state == state) return entry.copy.lock();
    }
    // The base's settings are taken as they are now; later requests that find this copy do not
    // read them again.
    const std::shared_ptr<Material> copy = base->Copy();
    state.ApplyTo(*copy);
    entries.push_back({base->GetInstanceID(), state, copy});
    return copy;
}

}  // namespace kavrix
