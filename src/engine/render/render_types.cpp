/*
 * Binds the renderer's enums and classes to the names under which scripts know them.
 * RegisterRenderTypes is the one entry point; it passes the same registry through a helper for
 * each group and finishes with the file types. The names are plain strings, independent of the C++
 * identifiers, so renaming a C++ class leaves its script name as it was. What a class offers is
 * not listed here: RenderTexture, Shader and Renderer, for example, each do that in their own
 * Describe.
 */
#include "engine/render/render_types.h"

#include "engine/device/quality_settings.h"
#include "engine/device/screen.h"
#include "engine/reflect/type.h"
#include "engine/render/camera.h"
#include "engine/render/import/render_importers.h"
#include "engine/render/lighting.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_texture.h"
#include "engine/render/shader.h"
#include "engine/render/sprite.h"
#include "engine/render/system_info.h"

namespace kavrix {
namespace {

// Gives each name its position as its value: size() is read before the push, so kCullNames yields
// Off 0, Front 1 and Back 2. That is right only for enums that count up from 0 without gaps, in
// the order of their names. The name goes on as a bare pointer without its length, so it must be
// null-terminated, as the string literals in render_state.h are.
std::vector<Enumerator> Numbered(std::span<const std::string_view> names) {
    std::vector<Enumerator> members;
    for (std::string_view name : names) members.push_back({name.data(), static_cast<int>(members.size())});
    return members;
}

void RegisterStateEnums(TypeRegistry& types) {
    // The first four enums take their numbers from the name arrays, so an array that falls out of
    // step with its enum would give scripts a wrong value without any compile error.
    // ColorWriteMask is written out by hand because its values are bits: Numbered would make Alpha
    // 0 and Blue 1 instead of 1 and 2. Its None member gets no script name.
    types.AddEnum<CompareFunction>("Engine.CompareFunction", Numbered(kCompareNames))
        .AddEnum<StencilOp>("Engine.StencilOp", Numbered(kStencilOpNames))
        .AddEnum<BlendMode>("Engine.BlendMode", Numbered(kBlendNames))
        .AddEnum<CullMode>("Engine.CullMode", Numbered(kCullNames))
        .AddEnum<ColorWriteMask>("Engine.ColorWriteMask", {{"Alpha", ColorWriteMask::Alpha},
                                                           {"Blue", ColorWriteMask::Blue},
                                                           {"Green", ColorWriteMask::Green},
                                                           {"Red", ColorWriteMask::Red},
                                                           {"All", ColorWriteMask::All}});
}

void RegisterAssets(TypeRegistry& types) {
    // Here each name stands beside its enumerator, so the order of the lists does not affect the
    // values. A new enumerator stays unknown to scripts until it is added to its list. Texture
    // comes before RenderTexture, whose Describe extends it.
    types
        .AddEnum<FilterMode>(
            "Engine.FilterMode",
            {{"Point", FilterMode::Point}, {"Bilinear", FilterMode::Bilinear}, {"Trilinear", FilterMode::Trilinear}})
        .AddEnum<TextureWrapMode>("Engine.TextureWrapMode", {{"Repeat", TextureWrapMode::Repeat},
                                                             {"Clamp", TextureWrapMode::Clamp},
                                                             {"Mirror", TextureWrapMode::Mirror}})
        .AddEnum<TextureFormat>("Engine.TextureFormat", {{"Alpha8", TextureFormat::Alpha8},
                                                         {"RGB24", TextureFormat::RGB24},
                                                         {"RGBA32", TextureFormat::RGBA32},
                                                         {"ARGB32", TextureFormat::ARGB32}})
        .Add<Texture>("Engine.Texture")
        .Add<Texture2D>("Engine.Texture2D")
        .Add<RenderTexture>("Engine.RenderTexture")
        .Add<Sprite>("Engine.Sprite")
        .Add<Mesh>("Engine.Mesh")
        .Add<CombineInstance>("Engine.CombineInstance")
        .Add<Shader>("Engine.Shader")
        .Add<Material>("Engine.Material")
        .Add<Graphics>("Engine.Graphics");
}

void RegisterComponents(TypeRegistry& types) {
    using Clear = CameraClearFlags;
    // `Clear` is only an alias, so the type registered is CameraClearFlags itself. Renderer, the
    // abstract base with the shared properties, is added ahead of MeshRenderer.
    types
        .AddEnum<Clear>("Engine.CameraClearFlags", {{"Skybox", Clear::Skybox},
                                                    {"SolidColor", Clear::SolidColor},
                                                    {"Depth", Clear::Depth},
                                                    {"Nothing", Clear::Nothing}})
        .AddEnum<LightType>("Engine.LightType", {{"Directional", LightType::Directional}, {"Point", LightType::Point}})
        .AddEnum<FogMode>("Engine.FogMode", {{"Linear", FogMode::Linear},
                                             {"Exponential", FogMode::Exponential},
                                             {"ExponentialSquared", FogMode::ExponentialSquared}})
        .AddEnum<LightmapsMode>("Engine.LightmapsMode", {{"NonDirectional", LightmapsMode::NonDirectional},
                                                         {"CombinedDirectional", LightmapsMode::CombinedDirectional}})
        .Add<Camera>("Engine.Camera")
        .Add<Renderer>("Engine.Renderer")
        .Add<MeshFilter>("Engine.MeshFilter")
        .Add<MeshRenderer>("Engine.MeshRenderer")
        .Add<Light>("Engine.Light")
        .Add<RenderSettings>("Engine.RenderSettings")
        .Add<LightmapData>("Engine.LightmapData")
        .Add<LightmapSettings>("Engine.LightmapSettings");
}

void RegisterDisplay(TypeRegistry& types) {
    using Turn = ScreenOrientation;
    // These describe the screen and the device rather than anything drawn, but they are registered
    // along with the renderer, so no separate call is needed for them.
    types
        .AddEnum<Turn>("Engine.ScreenOrientation", {{"Portrait", Turn::Portrait},
                                                    {"PortraitUpsideDown", Turn::PortraitUpsideDown},
                                                    {"LandscapeLeft", Turn::LandscapeLeft},
                                                    {"LandscapeRight", Turn::LandscapeRight},
                                                    {"AutoRotation", Turn::AutoRotation}})
        .AddEnum<DeviceType>("Engine.DeviceType", {{"Unknown", DeviceType::Unknown},
                                                   {"Handheld", DeviceType::Handheld},
                                                   {"Console", DeviceType::Console},
                                                   {"Desktop", DeviceType::Desktop}})
        .Add<Resolution>("Engine.Resolution")
        .Add<SleepTimeout>("Engine.SleepTimeout")
        .Add<Screen>("Engine.Screen")
        .Add<SystemInfo>("Engine.SystemInfo")
        .Add<QualitySettings>("Engine.QualitySettings");
}

}  // namespace

// The file types go last, when the asset classes have all been added.
void RegisterRenderTypes(TypeRegistry& types) {
    RegisterStateEnums(types);
    RegisterAssets(types);
    RegisterComponents(types);
    RegisterDisplay(types);
    RegisterRenderFileTypes(types);
}

}  // namespace kavrix
