/*
 * Lets images with the same look share one material. AddAlpha searches the run's list for an equal
 * Look and counts one more user, or has MakeCopy build the material and enters it with a count of
 * one. RemoveAlpha finds the entry by its copy and counts down, so each AddAlpha that answered a
 * copy needs one RemoveAlpha.
 */
#include "ui/image/stencil_material_alpha.h"

#include <algorithm>

#include "core/vq_debug.h"
#include "engine/base/per_run.h"
#include "engine/canvas/stencil_material.h"
#include "engine/reflect/class_info.h"
#include "engine/render/material.h"
#include "engine/render/texture.h"
#include "engine/scene/game_object.h"

namespace kavrix {

namespace {

// The key of the cache. Materials and textures compare by pointer, so two textures with equal
// pixels still make two looks. MakeCopy unpacks the members by position and AddAlpha fills them
// the same way, so their order must match in all three places.
struct Look {
    std::shared_ptr<Material> baseMat;
    StencilState stencil;
    std::shared_ptr<Texture> tAlphaTexture;
    int iGrayScaleAmount;

    bool operator==(const Look&) const = default;
};

struct MatAlphaEntry {
    Look look;
    std::shared_ptr<Material> customMat;
    int count = 1;
};

struct Cache {
    std::vector<MatAlphaEntry> m_ListAlpha;
};

std::shared_ptr<Material> MakeCopy(const Look& look) {
    const auto& [base, stencil, alphaTexture, gray] = look;
    std::shared_ptr<Material> copy = base->Copy();
    copy->SetName(
        Format("Stencil Id:{0}, Op:{1}, Comp:{2}, WriteMask:{3}, ReadMask:{4}, ColorMask:{5} AlphaClip:{6} ({7}) "
               "AlphaTexture:{8} GrayScale:{9}",
               stencil.id, EnumName(stencil.operation), EnumName(stencil.compare), stencil.writeMask, stencil.readMask,
               EnumName(stencil.colorMask), stencil.useAlphaClip(), base->name(),
               alphaTexture ? alphaTexture->name() : "", gray));
    stencil.ApplyTo(*copy);
    copy->SetTexture("_AlphaTex", alphaTexture);
    copy->SetFloat("_EffectAmount", static_cast<float>(gray));
    return copy;
}

}  // namespace

std::shared_ptr<Material> StencilMaterialAlpha::AddAlpha(const std::shared_ptr<Material>& baseMat, int stencilID,
                                                         StencilOp operation, CompareFunction compareFunction,
                                                         ColorWriteMask colorWriteMask, int readMask, int writeMask,
                                                         const std::shared_ptr<Texture>& tAlpha, int iGrayScale) {
    // This also sorts out a null base material before the next check reads it.
    if ((stencilID <= 0 && colorWriteMask == ColorWriteMask::All) || !baseMat) return baseMat;
    if (const char* missing = StencilState::MissingProperty(*baseMat)) {
        VQDebug::LogWarning("Material " + baseMat->name() + " doesn't have " + missing + " property");
        return baseMat;
    }
    // Must follow the first check, which would send id 0 back without alpha texture or grey. With
    // a read mask of 0 both sides of the stencil comparison become 0, so Equal passes everywhere.
    if (stencilID == kUnmasked) stencilID = readMask = 0;

    const Look look{
        baseMat, {stencilID, operation, compareFunction, readMask, writeMask, colorWriteMask}, tAlpha, iGrayScale};
    auto& entries = PerRun<Cache>().m_ListAlpha;
    if (const auto found = std::ranges::find(entries, look, &MatAlphaEntry::look); found != entries.end()) {
        ++found->count;
        return found->customMat;
    }
    entries.push_back({look, MakeCopy(look)});
    return entries.back().customMat;
}

void StencilMaterialAlpha::RemoveAlpha(const std::shared_ptr<Material>& customMat) {
    // Only looks the cache up, so that a release does not create one.
    auto* cache = FindPerRun<Cache>();
    if (!cache) return;
    const auto found = std::ranges::find(cache->m_ListAlpha, customMat, &MatAlphaEntry::customMat);
    // A count of 2 drops to 1 and the copy stays; a count of 1 drops to 0 and the entry goes.
    if (found == cache->m_ListAlpha.end() || --found->count > 0) return;
    Misc::DestroyImmediate(found->customMat);
    cache->m_ListAlpha.erase(found);
}

void Misc::DestroyImmediate(const Ref& obj) { Destroy(obj); }

}  // namespace kavrix
