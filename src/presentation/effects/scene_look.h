// What a scene carries so that it looks right once loaded: its light maps, and its fog, ambient light and sky. Both
// take effect when they wake; the look also ends with its scene.
#pragma once

#include "engine/render/lighting.h"

namespace kavrix {

class Renderer;

// Adds the scene's light maps to the run's list, unless they are there already, and points its renderers at them.
class SceneLightMapData : public Behaviour {
public:
    struct RendererInfo {
        Handle<Renderer> renderer;
        int lightmapIndex = 0;  // into `m_Lightmaps`
        Vector4 lightmapOffsetScale = {1, 1, 0, 0};
    };
    // A terrain is a mesh like any other; this holds the renderer beside the `Terrain` component.
    struct TerrainInfo : RendererInfo {};

    std::vector<RendererInfo> m_RendererInfo;
    std::vector<std::shared_ptr<Texture2D>> m_Lightmaps;
    LightmapsMode m_LightmapsMode = LightmapsMode::NonDirectional;
    std::vector<TerrainInfo> m_TerrainInfo;

    // Only the first call does anything.
    void ApplyLightmaps();
    // For authoring: records the light maps of the active mesh renderers at and below this object, and gives the
    // renderers, but no terrain, the recorded indices as they are.
    void SaveLightmap();
    void LoadLightmap();

    static void Describe(Type<SceneLightMapData>& type);

private:
    void Awake() override;

    bool m_applied = false;
};

// The look of the scene that woke last of those that stand. When its scene goes, the look of the one that woke before
// comes back, and without any the plain look, so that a camera draws no sky of a scene that has been unloaded.
class RenderSetting : public Behaviour, public RenderSettings {
public:
    static void Describe(Type<RenderSetting>& type);

private:
    void Awake() override;
    void OnDestroy() override;
};

void RegisterSceneLookTypes(TypeRegistry& types);

}  // namespace kavrix
