/*
 * Gathers the lights and the run's render settings into the global uniforms that shaders read for
 * one camera. PublishLighting writes ambient light and fog, then PublishSun picks one directional
 * light and PublishLamps the point lights closest to the camera. Both choose from the census that
 * a Light joins when enabled and leaves when disabled. The settings exist once per run, and the
 * Describe functions expose them by name.
 */
#include "engine/render/lighting.h"

#include <algorithm>

#include "engine/reflect/type.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/texture.h"

namespace kavrix {
namespace {

// A lamp fills one column of a 4x4 matrix, so this cannot exceed 4.
constexpr int kLampCount = 4;

// The last component stays 0, so that comparing magnitudes in PublishSun counts colour and
// intensity but not alpha.
Vector4 RadianceOf(const Light& light) {
    return Vector4{light.color.r, light.color.g, light.color.b, 0} * light.intensity;
}

void SetColumn(Matrix4x4& matrix, int column, const Vector4& value) {
    for (int row = 0; row < 4; ++row) matrix(row, column) = value[row];
}

void PublishSun(PropertyBlock& globals) {
    const Light* sun = nullptr;
    for (const Light* light : Census<Light>::All()) {
        if (light->type != LightType::Directional) continue;
        // Brightness is the squared length of the radiance: red at intensity 1 gives 1 and beats
        // white at 0.5, which gives 0.75. On a tie the earlier light in the census stays.
        if (!sun || RadianceOf(*light).sqrMagnitude() > RadianceOf(*sun).sqrMagnitude()) sun = light;
    }
    // The uniform points from the scene to the sun, against the light's own direction. Without a
    // sun it still holds a unit vector, and the black colour removes its effect.
    const Vector3 towards = sun ? -sun->transform().forward() : Vector3::up();
    globals.SetVector("uSunDirection", {towards.x, towards.y, towards.z, 0});
    globals.SetVector("uSunColor", sun ? RadianceOf(*sun) : Vector4::zero());
}

void PublishLamps(Vector3 eye, PropertyBlock& globals) {
    struct Lamp {
        float distance = Mathf::Infinity;
        const Light* light = nullptr;
    };
    // Empty slots are infinitely far away, so any lamp at a finite distance replaces one.
    // max_element returns the first of equals, hence slots fill from the front, and the loop below
    // can stop at the first empty one.
    std::array<Lamp, kLampCount> nearest;
    for (const Light* light : Census<Light>::All()) {
        // Written as a negation so that a NaN range is refused too. A range of zero would divide
        // by zero below.
        if (light->type != LightType::Point || !(light->range > 0)) continue;
        const float distance = Vector3::Distance(eye, light->transform().position());
        Lamp& farthest = *std::ranges::max_element(nearest, {}, &Lamp::distance);
        // With lamps at 2, 5, 7 and 9, one at 6 takes the place of the one at 9. The slots end up
        // unsorted.
        if (distance < farthest.distance) farthest = {distance, light};
    }
    Matrix4x4 places = Matrix4x4::zero();
    Matrix4x4 colors = Matrix4x4::zero();
    for (int i = 0; i < kLampCount && nearest[i].light; ++i) {
        const Light& light = *nearest[i].light;
        const Vector3 place = light.transform().position();
        // The fourth number is the inverse range, 0.1 for a range of 10. Unused columns remain
        // zero in both matrices.
        SetColumn(places, i, {place.x, place.y, place.z, 1 / light.range});
        SetColumn(colors, i, RadianceOf(light));
    }
    globals.SetMatrix("uLampPlaces", places);
    globals.SetMatrix("uLampColors", colors);
}

}  // namespace

void PublishLighting(const Camera& camera, PropertyBlock& globals) {
    const RenderSettings& settings = RenderSettings::Current();
    globals.SetColor("uAmbient", settings.ambientLight);
    globals.SetColor("uFogColor", settings.fogColor);
    // The first number holds both switch and mode: 0 for no fog, otherwise the FogMode, such as 2
    // for Exponential. FogMode must therefore not have a member equal to 0.
    globals.SetVector("uFog", {settings.fog ? static_cast<float>(settings.fogMode) : 0, settings.fogDensity,
                               settings.fogStartDistance, settings.fogEndDistance});
    PublishSun(globals);
    PublishLamps(camera.transform().position(), globals);
}

RenderSettings& RenderSettings::Current() { return PerRun<RenderSettings>(); }
LightmapSettings& LightmapSettings::Current() { return PerRun<LightmapSettings>(); }

void Light::Describe(Type<Light>& type) {
    type.Extends<Behaviour>()
        .Field("lightType", &Light::type, Stored)  // a stored component's "type" is its class
        .Field("type", &Light::type, Script)
        .Field("color", &Light::color, Script | Stored)
        .Field("intensity", &Light::intensity, Script | Stored)
        .Field("range", &Light::range, Script | Stored);
}

void RenderSettings::Describe(Type<RenderSettings>& type) {
    type.RunField("fog", &RenderSettings::fog)
        .RunField("fogColor", &RenderSettings::fogColor)
        .RunField("fogMode", &RenderSettings::fogMode)
        .RunField("fogDensity", &RenderSettings::fogDensity)
        .RunField("fogStartDistance", &RenderSettings::fogStartDistance)
        .RunField("fogEndDistance", &RenderSettings::fogEndDistance)
        .RunField("ambientLight", &RenderSettings::ambientLight)
        .RunField("haloStrength", &RenderSettings::haloStrength)
        .RunField("flareStrength", &RenderSettings::flareStrength)
        .RunField("skybox", &RenderSettings::skybox);
}

void LightmapData::Describe(Type<LightmapData>& type) {
    type.Constructor<>().Field("lightmapColor", &LightmapData::lightmapColor, Script | Stored);
}

void LightmapSettings::Describe(Type<LightmapSettings>& type) {
    type.RunField("lightmaps", &LightmapSettings::lightmaps)
        .RunField("lightmapsMode", &LightmapSettings::lightmapsMode);
}

}  // namespace kavrix
