/*
 * Carries a scene's stored lighting over into settings that the whole run shares. Light maps are
 * merged into the run's list, and the stored indices, which count in the scene's own list, are
 * translated to places in that one. Looks are kept in a per-run list in waking order, so that
 * destroying the one in force can bring back the one before. SaveLightmap goes the other way and
 * rebuilds a scene's records from the current settings.
 */
#include "presentation/effects/scene_look.h"

#include <algorithm>

#include "engine/base/per_run.h"
#include "engine/reflect/type.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/terrain.h"
#include "engine/render/texture.h"

namespace kavrix {
namespace {

using RendererInfo = SceneLightMapData::RendererInfo;
using TerrainInfo = SceneLightMapData::TerrainInfo;

// The looks that have woken and stand, in the order they woke; the last is in force.
struct StandingLooks {
    // Plain pointers that own nothing: OnDestroy must take a look out before it goes, or a later
    // restore would read a dead object.
    std::vector<const RenderSetting*> looks;
};

void ApplyRendererInfo(const RendererInfo& info, int index) {
    if (!info.renderer) return;
    info.renderer->SetLightmapIndex(index);
    info.renderer->SetLightmapScaleOffset(info.lightmapOffsetScale);
}

// The last entry that holds the texture, or a new one.
int EntryOf(std::vector<LightmapData>& lightmaps, const std::shared_ptr<Texture2D>& texture) {
    // With an empty list this starts at -1, the loop is skipped and the texture becomes entry 0.
    int index = static_cast<int>(lightmaps.size()) - 1;
    while (index >= 0 && lightmaps[index].lightmapColor != texture) --index;
    if (index >= 0) return index;
    lightmaps.push_back({texture});
    return static_cast<int>(lightmaps.size()) - 1;
}

// TerrainInfo inherits all its fields, so one function describes both; only the stored name of the
// renderer field differs.
template <class Info>
void DescribeInfo(Type<Info>& type) {
    type.Field(std::is_same_v<Info, TerrainInfo> ? "terrain" : "renderer", &Info::renderer, Stored)
        .Field("lightmapIndex", &Info::lightmapIndex, Stored)
        .Field("lightmapOffsetScale", &Info::lightmapOffsetScale, Stored);
}

}  // namespace

void SceneLightMapData::Awake() {
    // Without records even the mode stays untouched, and m_applied stays false, so a later call
    // can still apply.
    if (!m_RendererInfo.empty() || !m_TerrainInfo.empty()) ApplyLightmaps();
}

void SceneLightMapData::ApplyLightmaps() {
    if (std::exchange(m_applied, true)) return;
    LightmapSettings& settings = LightmapSettings::Current();
    // There is one mode for the whole list, so the scene applied last decides it.
    settings.lightmapsMode = m_LightmapsMode;
    std::vector<int> finalIndex;
    // With A and B in the run's list and B and C in the scene's, finalIndex becomes 1, 2 and the
    // run's list A, B, C. A renderer stored with index 1 then gets 2.
    for (const auto& texture : m_Lightmaps) finalIndex.push_back(EntryOf(settings.lightmaps, texture));
    const auto apply = [&](const RendererInfo& info) {
        const bool known = info.lightmapIndex >= 0 && info.lightmapIndex < std::ssize(finalIndex);
        // An index outside the scene's list becomes -1, which SaveLightmap in turn skips as no
        // light map.
        ApplyRendererInfo(info, known ? finalIndex[info.lightmapIndex] : -1);
    };
    std::ranges::for_each(m_RendererInfo, apply);
    std::ranges::for_each(m_TerrainInfo, apply);
}

void SceneLightMapData::SaveLightmap() {
    const LightmapSettings& settings = LightmapSettings::Current();
    m_RendererInfo.clear();
    m_TerrainInfo.clear();
    m_Lightmaps.clear();
    m_LightmapsMode = settings.lightmapsMode;
    for (const auto& renderer : GetComponentsInChildren<MeshRenderer>()) {
        const int index = renderer->lightmapIndex();
        if (index < 0 || index >= std::ssize(settings.lightmaps)) continue;
        const auto& texture = settings.lightmaps[index].lightmapColor;
        // The search ends either at the texture's place or at the list's size, which is exactly
        // the place push_back then gives it. Renderers on run entries 5, 2 and 5, with different
        // textures, are recorded as 0, 1 and 0.
        const auto place = std::ranges::find(m_Lightmaps, texture) - m_Lightmaps.begin();
        if (place == std::ssize(m_Lightmaps)) m_Lightmaps.push_back(texture);
        const RendererInfo info{renderer, static_cast<int>(place), renderer->lightmapScaleOffset()};
        renderer->GetComponent<Terrain>() ? m_TerrainInfo.push_back({info}) : m_RendererInfo.push_back(info);
    }
}

void SceneLightMapData::LoadLightmap() {
    // The recorded indices count in m_Lightmaps, so they fit only while the run's list has the
    // same textures at the same places.
    for (const RendererInfo& info : m_RendererInfo) ApplyRendererInfo(info, info.lightmapIndex);
}

void SceneLightMapData::Describe(Type<SceneLightMapData>& type) {
    type.Extends<Behaviour>()
        .Field("m_RendererInfo", &SceneLightMapData::m_RendererInfo, Stored)
        .Field("m_Lightmaps", &SceneLightMapData::m_Lightmaps, Stored)
        .Field("m_LightmapsMode", &SceneLightMapData::m_LightmapsMode, Stored)
        .Field("m_TerrainInfo", &SceneLightMapData::m_TerrainInfo, Stored)
        .Method("ApplyLightmaps", &SceneLightMapData::ApplyLightmaps)
        .Method("SaveLightmap", &SceneLightMapData::SaveLightmap)
        .Method("LoadLightmap", &SceneLightMapData::LoadLightmap);
}

void RenderSetting::Awake() {
    PerRun<StandingLooks>().looks.push_back(this);
    // Copies the settings part of the component. A field changed afterwards reaches the current
    // settings only when this look is restored later.
    RenderSettings::Current() = *this;
}

void RenderSetting::OnDestroy() {
    StandingLooks* standing = FindPerRun<StandingLooks>();
    // A look that never woke is not in the list and must not disturb the one in force.
    if (!standing || std::ranges::find(standing->looks, this) == standing->looks.end()) return;
    // Has to be read before the erase, which changes the last entry and may leave none. With A, B
    // and C standing, losing B changes nothing on screen, while losing C brings back B.
    const bool inForce = standing->looks.back() == this;
    std::erase(standing->looks, this);
    if (!inForce) return;
    const RenderSettings plain;
    RenderSettings::Current() = standing->looks.empty() ? plain : *standing->looks.back();
}

void RenderSetting::Describe(Type<RenderSetting>& type) {
    type.Extends<Behaviour>()
        .Field("fog", &RenderSetting::fog, Stored | Script)
        .Field("fogColor", &RenderSetting::fogColor, Stored | Script)
        .Field("fogMode", &RenderSetting::fogMode, Stored | Script)
        .Field("fogDensity", &RenderSetting::fogDensity, Stored | Script)
        .Field("ambientLight", &RenderSetting::ambientLight, Stored | Script)
        .Field("haloStrength", &RenderSetting::haloStrength, Stored | Script)
        .Field("flareStrength", &RenderSetting::flareStrength, Stored | Script)
        .Field("skybox", &RenderSetting::skybox, Stored | Script)
        .Field("fogStartDistance", &RenderSetting::fogStartDistance, Stored | Script)
        .Field("fogEndDistance", &RenderSetting::fogEndDistance, Stored | Script);
}

void RegisterSceneLookTypes(TypeRegistry& types) {
    types.Add<SceneLightMapData>("SceneLightMapData")
        .Add<RendererInfo>("SceneLightMapData.RendererInfo", DescribeInfo)
        .Add<TerrainInfo>("SceneLightMapData.TerrainInfo", DescribeInfo)
        .Add<RenderSetting>("RenderSetting");
}

}  // namespace kavrix
