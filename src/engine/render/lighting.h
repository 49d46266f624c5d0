// What lights the world: light components, the run's fog, ambient light and sky, and its light maps.
#pragma once

#include <memory>
#include <vector>

#include "engine/base/math.h"
#include "engine/render/census.h"
#include "engine/scene/behaviour.h"

namespace kavrix {

class Camera;
class Material;
class PropertyBlock;
class Texture2D;

enum class LightType { Directional = 1, Point };
enum class FogMode { Linear = 1, Exponential, ExponentialSquared };
enum class LightmapsMode { NonDirectional, CombinedDirectional };

// A camera uses the brightest directional light and the four point lights nearest to it. Nothing casts shadows.
class Light : public Behaviour {
public:
    LightType type = LightType::Directional;
    Color color;
    float intensity = 1;
    float range = 10;  // of a point light

    static void Describe(Type<Light>& type);

protected:
    void OnEnable() override { _enabled.Join(*this); }
    void OnDisable() override { _enabled.Leave(); }

private:
    Census<Light> _enabled;
};

struct RenderSettings {
    bool fog = false;
    Color fogColor = Color::gray();
    FogMode fogMode = FogMode::ExponentialSquared;
    float fogDensity = 0.01f;
    float fogStartDistance = 0;
    float fogEndDistance = 300;
    Color ambientLight = {0.2f, 0.2f, 0.2f, 1};
    // Halos and flares are not drawn; scenes and scripts still store and read their strengths.
    float haloStrength = 0.5f;
    float flareStrength = 1;
    std::shared_ptr<Material> skybox;

    static RenderSettings& Current();
    static void Describe(Type<RenderSettings>& type);
};

struct LightmapData {
    std::shared_ptr<Texture2D> lightmapColor;

    static void Describe(Type<LightmapData>& type);
};

struct LightmapSettings {
    std::vector<LightmapData> lightmaps;
    LightmapsMode lightmapsMode = LightmapsMode::NonDirectional;

    static LightmapSettings& Current();
    static void Describe(Type<LightmapSettings>& type);
};

// Sets the shaders' light and fog uniforms for that camera.
void PublishLighting(const Camera& camera, PropertyBlock& globals);

}  // namespace kavrix
