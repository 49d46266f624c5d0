/*
 * Finds shaders by name and turns their parsed source into device programs. A Shader keeps one
 * program per variant, that is, per combination of pass, keywords and skinning, and ProgramFor
 * builds it from two StageText results when it is first needed. A variant that fails to compile is
 * marked broken and yields null from then on. Built-in shaders and global properties live in
 * per-run storage.
 */
#include "engine/render/shader.h"

#include <algorithm>
#include <stdexcept>

#include "engine/assets/resources.h"
#include "engine/base/engine_log.h"
#include "engine/base/format.h"
#include "engine/base/text.h"
#include "engine/reflect/type.h"
#include "engine/render/built_in_shaders.h"
#include "engine/render/living.h"
#include "engine/render/texture.h"

namespace kavrix {
namespace {

// Holds the built-in shaders for the rest of the run, so that Find meets them among the living
// ones next time instead of parsing the text again.
struct BuiltInShaders {
    std::vector<std::shared_ptr<Shader>> made;
};

struct Globals {
    PropertyBlock block;
};

std::shared_ptr<Shader> MakeBuiltIn(std::string_view name) {
    // The line break is part of the search, so a name does not match a declaration that merely
    // begins with it: "Unlit" would not find "@shader Unlit/Color".
    const std::string declaration = Format("@shader {0}\n", name);
    for (std::string_view text : BuiltInShaderTexts()) {
        if (Contains(text, declaration))
            return PerRun<BuiltInShaders>().made.emplace_back(std::make_shared<Shader>(text));
    }
    return nullptr;
}

const char* GlslTypeOf(PropertyKind kind) {
    if (kind == PropertyKind::Texture) return "sampler2D";
    return kind == PropertyKind::Float ? "float" : "vec4";
}

}  // namespace

Shader::Shader(std::string_view text) : _source(ShaderSource::Parse(text)) { SetName(_source.name); }

std::shared_ptr<Shader> Shader::Find(std::string_view name) {
    // The newest first: content that is loaded later takes the place of a built-in shader.
    const auto loaded = AllLiving<Shader>();
    const auto found =
        std::find_if(loaded.rbegin(), loaded.rend(), [&](auto& each) { return each->_source.name == name; });
    if (found != loaded.rend()) return *found;
    if (auto builtIn = MakeBuiltIn(name)) return builtIn;
    // The last resort, after loaded and built-in shaders: "Glass" is looked for as
    // "Shaders/Glass".
    return Resources::Load<Shader>(Format("Shaders/{0}", name));
}

PropertyBlock& Shader::globals() { return PerRun<Globals>().block; }

const ShaderProperty* Shader::FindProperty(PropertyId id) const {
    for (const ShaderProperty& property : _source.properties) {
        if (property.id == id) return &property;
    }
    return nullptr;
}

// Builds each pass without keywords or skinning, so the answer says nothing of other variants. It
// may compile programs and log an error on the way.
bool Shader::isSupported() const {
    for (int pass = 0; pass < passCount(); ++pass) {
        if (!ProgramFor(RenderDevice::Current(), pass, "", false)) return false;
    }
    return true;
}

std::string Shader::StageText(const Variant& variant, bool vertexStage) const {
    // GLSL wants #version ahead of everything else. The defines follow before the prelude, so that
    // it and the shader's own code can both test them.
    std::string text = vertexStage ? "#version 300 es\n#define VERTEX\n" : "#version 300 es\n#define FRAGMENT\n";
    if (variant.skinned) text += "#define SKINNED\n";
    for (const std::string& keyword : Split(variant.keywords, ' ', EmptyParts::Skip))
        text += "#define " + keyword + "\n";
    text += ShaderPrelude();
    for (const auto& property : _source.properties)
        text += Format("uniform {0} {1};\n", GlslTypeOf(property.kind), property.name);
    // Restarts the line count after the generated part, so compile errors are numbered from the
    // start of the shared source.
    return text + "#line 1\n" + _source.shared +
           (vertexStage ? pass(variant.pass).vertex : pass(variant.pass).fragment);
}

const GpuProgram* Shader::ProgramFor(RenderDevice& device, int pass, std::string_view keywords, bool skinned) const {
    const auto found = std::ranges::find_if(_variants, [&](const Variant& each) {
        // Keywords are compared as one string, so "A B" and "B A" are two variants with a program
        // each.
        return each.pass == pass && each.skinned == skinned && each.keywords == keywords;
    });
    Variant& variant = found != _variants.end() ? *found : _variants.emplace_back(pass, std::string(keywords), skinned);
    if (variant.broken) return nullptr;
    try {
        return &variant.program.Get(
            device, [&] { return device.CreateProgram(StageText(variant, true), StageText(variant, false)); },
            [](GpuProgram&) {});
    } catch (const std::runtime_error& error) {
        // Remembered so that a faulty shader is logged once per variant and not compiled again at
        // each draw.
        variant.broken = true;
        EngineLog::Error(Format("Shader \"{0}\" does not compile: {1}", _source.name, TrimEnd(error.what())));
        return nullptr;
    }
}

void Shader::Describe(Type<Shader>& type) {
    using Name = std::string_view;
    type.Extends<Asset>()
        .Static("Find", &Shader::Find)
        .Property("renderQueue", &Shader::renderQueue)
        .Property("isSupported", &Shader::isSupported)
        .Static("SetGlobalFloat", [](Name name, float value) { globals().SetFloat(name, value); })
        .Static("SetGlobalVector", [](Name name, Vector4 value) { globals().SetVector(name, value); })
        .Static("SetGlobalColor", [](Name name, Color value) { globals().SetColor(name, value); })
        .Static("SetGlobalTexture",
                [](Name name, std::shared_ptr<Texture> value) { globals().SetTexture(name, value); });
}

}  // namespace kavrix
