// How a material is drawn: GLSL passes with their render state, and the properties that they read. Programs are
// compiled on first use, one for each set of keywords.
#pragma once

#include <list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/reflect/asset.h"
#include "engine/render/census.h"
#include "engine/render/device/render_device.h"
#include "engine/render/property_block.h"
#include "engine/render/shader_source.h"

namespace kavrix {

class Shader : public Asset {
public:
    static constexpr std::string_view kUi = "Kavrix/UI/Default";
    static constexpr std::string_view kUnlit = "Kavrix/Unlit";
    static constexpr std::string_view kLit = "Kavrix/Lit";
    static constexpr std::string_view kLines = "Kavrix/Lines";
    static constexpr std::string_view kParticlesAlpha = "Kavrix/Particles/Alpha Blended";
    static constexpr std::string_view kParticlesAdditive = "Kavrix/Particles/Additive";

    // Throws when the declarations are malformed. Faults in the GLSL are logged when it is first compiled.
    explicit Shader(std::string_view text);

    // By declared name: a loaded shader, a built-in one, or the built-in resource "Shaders/<name>". Null if none.
    static std::shared_ptr<Shader> Find(std::string_view name);

    // What a shader reads for a uniform that is not one of its properties and that the material does not set.
    static PropertyBlock& globals();

    int renderQueue() const { return _source.queue; }
    int passCount() const { return static_cast<int>(_source.passes.size()); }
    const ShaderPass& pass(int index) const { return _source.passes.at(index); }
    const std::vector<ShaderProperty>& properties() const { return _source.properties; }
    const ShaderProperty* FindProperty(PropertyId id) const;
    // Whether every pass compiles on the current device.
    bool isSupported() const;

    // `keywords` are separated by blanks. Null when the program does not compile.
    const GpuProgram* ProgramFor(RenderDevice& device, int pass, std::string_view keywords, bool skinned) const;

    static void Describe(Type<Shader>& type);

private:
    struct Variant {
        int pass;
        std::string keywords;
        bool skinned;
        bool broken = false;
        GpuSlot<GpuProgram> program;
    };

    std::string StageText(const Variant& variant, bool vertexStage) const;

    ShaderSource _source;
    mutable std::list<Variant> _variants;
    Census<Shader> _census{*this};
};

}  // namespace kavrix
