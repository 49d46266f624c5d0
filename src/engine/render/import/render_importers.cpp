/*
 * Connects file extensions and built-in asset names to the functions that make render assets.
 * Pictures are decoded in a first stage and turned into a texture and sprites in a second;
 * materials and render textures are read from documents into plain records, from which the asset
 * is then built. The records describe their stored fields to the type registry, and LoadValue
 * fills them. Models are handed on to GltfModel.
 */
#include "engine/render/import/render_importers.h"

#include <map>
#include <optional>

#include "engine/assets/asset_importers.h"
#include "engine/base/format.h"
#include "engine/reflect/type.h"
#include "engine/render/import/gltf_model.h"
#include "engine/render/material.h"
#include "engine/render/primitives.h"
#include "engine/render/render_texture.h"
#include "engine/render/shader.h"
#include "engine/render/sprite.h"

namespace kavrix {
namespace {

// One sprite cut out of a picture, with `rect` in pixels of the bitmap.
struct SpriteRecord {
    std::string name;
    Rect rect;
    Vector2 pivot = {0.5f, 0.5f};
    Vector4 border;

    static void Describe(Type<SpriteRecord>& type) {
        type.NativeOnly()
            .Field("name", &SpriteRecord::name, Stored)
            .Field("rect", &SpriteRecord::rect, Stored)
            .Field("pivot", &SpriteRecord::pivot, Stored)
            .Field("border", &SpriteRecord::border, Stored);
    }
};

// The optional members tell "not given" from a value. Without `format` the picture's alpha
// decides. Without `sprites` one sprite covers the whole picture, while an empty list gives a
// texture and no sprites. `pivot` and `border` serve that whole-picture sprite alone, as listed
// sprites bring their own; `pixelsPerUnit` applies to both.
struct PictureSettings {
    std::optional<TextureFormat> format;
    FilterMode filter = FilterMode::Bilinear;
    TextureWrapMode wrap = TextureWrapMode::Clamp;
    bool mipmaps = false;
    float pixelsPerUnit = 100;
    Vector2 pivot = {0.5f, 0.5f};
    Vector4 border;
    std::optional<std::vector<SpriteRecord>> sprites;

    static void Describe(Type<PictureSettings>& type) {
        type.NativeOnly()
            .Field("format", &PictureSettings::format, Stored)
            .Field("filter", &PictureSettings::filter, Stored)
            .Field("wrap", &PictureSettings::wrap, Stored)
            .Field("mipmaps", &PictureSettings::mipmaps, Stored)
            .Field("pixelsPerUnit", &PictureSettings::pixelsPerUnit, Stored)
            .Field("pivot", &PictureSettings::pivot, Stored)
            .Field("border", &PictureSettings::border, Stored)
            .Field("sprites", &PictureSettings::sprites, Stored);
    }
};

// A `queue` below zero leaves the choice to the shader, as Material::renderQueue shows. The values
// are grouped by type because each group goes to a different setter.
struct MaterialFile {
    std::string shader;
    int queue = -1;
    std::vector<std::string> keywords;
    std::map<std::string, float> floats;
    std::map<std::string, Vector4> vectors;
    std::map<std::string, Color> colors;
    std::map<std::string, std::shared_ptr<Texture>> textures;

    static void Describe(Type<MaterialFile>& type) {
        type.NativeOnly()
            .Field("shader", &MaterialFile::shader, Stored)
            .Field("queue", &MaterialFile::queue, Stored)
            .Field("keywords", &MaterialFile::keywords, Stored)
            .Field("floats", &MaterialFile::floats, Stored)
            .Field("vectors", &MaterialFile::vectors, Stored)
            .Field("colors", &MaterialFile::colors, Stored)
            .Field("textures", &MaterialFile::textures, Stored);
    }
};

struct RenderTextureFile {
    int width = 256;
    int height = 256;
    int depth = 24;

    static void Describe(Type<RenderTextureFile>& type) {
        type.NativeOnly()
            .Field("width", &RenderTextureFile::width, Stored)
            .Field("height", &RenderTextureFile::height, Stored)
            .Field("depth", &RenderTextureFile::depth, Stored);
    }
};

// Returns the texture first, then its sprites, which share it. A 64 by 32 picture without a sprite
// list gets one sprite with the rect 0, 0, 64, 32, named after the file.
AssetList MakePicture(const AssetFile& file, const Bitmap& bitmap, bool hasAlpha) {
    const auto settings = LoadValue<PictureSettings>(file.settings());
    const TextureFormat format = settings.format.value_or(hasAlpha ? TextureFormat::RGBA32 : TextureFormat::RGB24);
    const auto texture = std::make_shared<Texture2D>(bitmap, format, settings.mipmaps);
    texture->SetFilterMode(settings.filter);
    texture->SetWrapMode(settings.wrap);

    const Rect whole{0, 0, static_cast<float>(bitmap.width()), static_cast<float>(bitmap.height())};
    AssetList assets{texture};
    // value_or returns a vector by value, which the loop keeps alive until it ends.
    for (const auto& part :
         settings.sprites.value_or(std::vector{SpriteRecord{file.name, whole, settings.pivot, settings.border}})) {
        assets.push_back(std::make_shared<Sprite>(texture, part.rect, part.pivot, settings.pixelsPerUnit, part.border));
        assets.back()->SetName(part.name);
    }
    return assets;
}

// The pixels sit behind a shared pointer, so copying the returned function does not copy the
// bitmap. The `file` inside it is the one passed to the second stage, not this parameter.
AssetImporters::Finish DecodePicture(AssetFile& file) {
    bool hasAlpha = false;
    const auto bitmap = std::make_shared<Bitmap>(Bitmap::Decode(file.bytes, &hasAlpha));
    return [bitmap, hasAlpha](const AssetFile& file, AssetResolver&) { return MakePicture(file, *bitmap, hasAlpha); };
}

// A name ending in ".glsl" is resolved as an asset; any other is looked up with Shader::Find. Both
// ways may come back empty, the first also when the asset is not a shader, and end in the same
// error.
std::shared_ptr<Shader> ShaderOf(const MaterialFile& stored, AssetResolver& assets) {
    auto shader = stored.shader.ends_with(".glsl")
                      ? std::dynamic_pointer_cast<Shader>(assets.Resolve(stored.shader, ClassOf<Shader>()))
                      : Shader::Find(stored.shader);
    if (!shader) throw LoadError(Format("shader: there is no shader \"{0}\"", stored.shader));
    return shader;
}

AssetList MakeMaterial(const AssetFile& file, AssetResolver& assets) {
    // Takes the resolver along because the record holds textures, which are other assets.
    const auto stored = LoadValue<MaterialFile>(file.document(), {.assets = &assets});
    const auto material = std::make_shared<Material>(ShaderOf(stored, assets));
    // Must follow the construction, which names the material after its shader.
    material->SetName(file.name);
    material->SetRenderQueue(stored.queue);
    // EnableKeyword throws on an empty or malformed keyword, so such an entry stops the material
    // from being made.
    for (const auto& keyword : stored.keywords) material->EnableKeyword(keyword);
    for (const auto& [name, value] : stored.floats) material->SetFloat(name, value);
    for (const auto& [name, value] : stored.vectors) material->SetVector(name, value);
    for (const auto& [name, value] : stored.colors) material->SetColor(name, value);
    for (const auto& [name, value] : stored.textures) material->SetTexture(name, value);
    return {material};
}

AssetList MakeRenderTexture(const AssetFile& file, AssetResolver&) {
    const auto stored = LoadValue<RenderTextureFile>(file.document());
    return {std::make_shared<RenderTexture>(stored.width, stored.height, stored.depth)};
}

AssetList MakeShader(const AssetFile& file, AssetResolver&) { return {std::make_shared<Shader>(AsText(file.bytes))}; }

}  // namespace

// SpriteRecord is not loaded by itself: it is reached through the sprite list of PictureSettings.
void RegisterRenderFileTypes(TypeRegistry& types) {
    types.Add<SpriteRecord>("Engine.SpriteRecord")
        .Add<PictureSettings>("Engine.PictureSettings")
        .Add<MaterialFile>("Engine.MaterialFile")
        .Add<RenderTextureFile>("Engine.RenderTextureFile");
}

void AddRenderImporters() {
    // One decoder serves all three, since Bitmap::Decode gets the bytes and not the extension.
    for (const char* extension : {".png", ".jpg", ".jpeg"}) AssetImporters::Add(extension, DecodePicture);
    // Shader text needs no decoding ahead, so the first stage merely names the second.
    AssetImporters::Add(".glsl", [](AssetFile&) -> AssetImporters::Finish { return MakeShader; });
    AssetImporters::AddDocument(".mat.json", MakeMaterial);
    AssetImporters::AddDocument(".rendertexture.json", MakeRenderTexture);
    GltfModel::AddImporters();

    // Engine assets are handed over as functions instead of finished objects. The meshes need a
    // lambda each to fix the PrimitiveType.
    AssetImporters::AddEngineAsset("White", Texture2D::whiteTexture);
    AssetImporters::AddEngineAsset("DefaultMaterial", DefaultMaterial);
    AssetImporters::AddEngineAsset("Sphere", [] { return PrimitiveMesh(PrimitiveType::Sphere); });
    AssetImporters::AddEngineAsset("Cube", [] { return PrimitiveMesh(PrimitiveType::Cube); });
    AssetImporters::AddEngineAsset("Plane", [] { return PrimitiveMesh(PrimitiveType::Plane); });
    AssetImporters::AddEngineAsset("Quad", [] { return PrimitiveMesh(PrimitiveType::Quad); });
}

}  // namespace kavrix
