/*
 * Builds a prefab, textures, materials and meshes from a parsed glTF file and registers the
 * importers that start this. DecodeModel parses what it can in a first stage; its second stage
 * resolves outside buffers and runs a Builder. The Builder fills a GltfModel whose lists follow
 * the file's indices, so that later stages look up what earlier ones made. Once the node tree
 * stands, the steps added for the run see the model, and nodes still without a renderer get a
 * plain one.
 */
#include "engine/render/import/gltf_model.h"

#include <tiny_gltf.h>

#include <algorithm>
#include <filesystem>

#include "engine/assets/text_asset.h"
#include "engine/base/numbers.h"
#include "engine/render/import/gltf_mesh.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/primitives.h"
#include "engine/render/shader.h"
#include "engine/render/texture.h"
#include "engine/scene/prefab.h"

namespace kavrix {
namespace {

// Bounds the recursion between Fill and AddChildren, which uses the call stack for each level of
// the tree.
constexpr int kDeepestNode = 256;

// A type of its own, so that PerRun can hold one list for the run: AddStep appends to it and
// Builder::Build walks it.
struct Steps {
    std::vector<std::function<void(GltfModel&)>> all;
};

// For example, an unnamed third mesh, index 2, becomes "Mesh2".
std::string NameOr(const std::string& name, const char* kind, std::size_t index) {
    return name.empty() ? Format("{0}{1}", kind, index) : name;
}

// `numbers` over the front of `defaults`.
template <std::size_t N>
std::array<float, N> Floats(const std::vector<double>& numbers, std::array<float, N> defaults) {
    // The clamp comes before the narrowing to float, since converting a double beyond float's
    // range is undefined. Missing numbers keep their defaults and surplus ones are ignored: three
    // numbers over {1, 1, 1, 1} leave the last at 1.
    for (std::size_t i = 0; i < std::min(N, numbers.size()); ++i) defaults[i] = std::clamp(numbers[i], -1e30, 1e30);
    return defaults;
}

Color ColorOf(const std::vector<double>& numbers) {
    const auto [r, g, b, a] = Floats<4>(numbers, {1, 1, 1, 1});
    return {r, g, b, a};
}

// `uri` counts from the model's folder: "../shared/a.png" in "models/car.gltf" resolves as
// "shared/a.png". An asset of another type than T fails the cast and is reported like a missing
// one.
template <class T>
std::shared_ptr<T> ResolveBeside(const AssetFile& file, const std::string& uri, AssetResolver& resolver) {
    const auto path = (std::filesystem::path(file.path).parent_path() / uri).lexically_normal();
    auto asset = std::dynamic_pointer_cast<T>(resolver.Resolve(path.generic_string(), ClassOf<T>()));
    if (!asset) throw LoadError(Format("there is no file \"{0}\" beside the model", uri));
    return asset;
}

// One filter and one wrap mode stand for the whole sampler, taken from magFilter and wrapS. A
// texture without a sampler, or a value not matched here, keeps the defaults of Sampling.
Sampling SamplingOf(const tinygltf::Model& gltf, const tinygltf::Texture& texture) {
    if (texture.sampler < 0) return {};
    const auto& sampler = GltfFile::At(gltf.samplers, texture.sampler, "sampler");
    Sampling sampling;
    if (sampler.magFilter == TINYGLTF_TEXTURE_FILTER_NEAREST) sampling.filter = FilterMode::Point;
    if (sampler.wrapS == TINYGLTF_TEXTURE_WRAP_CLAMP_TO_EDGE) sampling.wrap = TextureWrapMode::Clamp;
    if (sampler.wrapS == TINYGLTF_TEXTURE_WRAP_MIRRORED_REPEAT) sampling.wrap = TextureWrapMode::Mirror;
    return sampling;
}

void SetSurface(Material& material, const tinygltf::Material& source) {
    material.SetColor(ColorOf(source.pbrMetallicRoughness.baseColorFactor));
    // With a texture, which we do not draw, the factor would light up the whole surface.
    if (source.emissiveTexture.index < 0 && !source.emissiveFactor.empty()) {
        // The emissive factor has three numbers, so ColorOf supplies an alpha of 1.
        material.SetColor("_EmissionColor", ColorOf(source.emissiveFactor));
    }
    if (source.doubleSided) material.SetInt("_Cull", static_cast<int>(CullMode::Off));
    // The upper bound lies above 1 because a glTF cutoff over 1 hides the whole surface, and
    // clamping to 1 would lose that.
    if (source.alphaMode == "MASK") material.SetFloat("_Cutoff", std::clamp(source.alphaCutoff, 0.0, 2.0));
    if (source.alphaMode != "BLEND") return;
    // With alpha 0.25 the result is a quarter surface and three quarters background. The
    // background must therefore be drawn first, hence the later queue, and depth stays unwritten
    // so that the surface does not block others behind it.
    material.SetInt("_SrcBlend", static_cast<int>(BlendMode::SrcAlpha));
    material.SetInt("_DstBlend", static_cast<int>(BlendMode::OneMinusSrcAlpha));
    material.SetInt("_ZWrite", 0);
    material.SetRenderQueue(RenderQueue::kTransparent);
}

// A matrix takes precedence over separate translation, rotation and scale. It is split into those
// three, as a Transform is given its pose in parts.
void Place(Transform& transform, const tinygltf::Node& node) {
    if (!node.matrix.empty()) {
        const Matrix4x4 matrix = GltfFile::ToEngine(Matrix4x4{Floats(node.matrix, Matrix4x4().m)});
        return transform.SetLocalPose(matrix.position(), matrix.rotation(), matrix.lossyScale());
    }
    const auto t = Floats<3>(node.translation, {0, 0, 0});
    const auto r = Floats<4>(node.rotation, {0, 0, 0, 1});
    const auto s = Floats<3>(node.scale, {1, 1, 1});
    // Scale is not converted, since mirroring an axis leaves lengths along the axes unchanged. The
    // rotation is normalized because the file's numbers need not form a unit quaternion.
    transform.SetLocalPose(GltfFile::ToEngine(Vector3{t[0], t[1], t[2]}),
                           GltfFile::ToEngine(Quaternion{r[0], r[1], r[2], r[3]}).normalized(), {s[0], s[1], s[2]});
}

// Looks at presence and not at value: a translation written out as 0, 0, 0 counts as a pose.
bool HasPose(const tinygltf::Node& node) {
    return !(node.matrix.empty() && node.translation.empty() && node.rotation.empty() && node.scale.empty());
}

bool IsJointOrAnimated(const tinygltf::Model& gltf, int node) {
    const auto hasJoint = [node](const auto& skin) { return std::ranges::count(skin.joints, node) > 0; };
    const auto moves = [node](const auto& animation) {
        return std::ranges::count(animation.channels, node, &tinygltf::AnimationChannel::target_node) > 0;
    };
    return std::ranges::any_of(gltf.skins, hasJoint) || std::ranges::any_of(gltf.animations, moves);
}

// Good for one Build. The model it fills refers to the file and the source without owning them, so
// both must outlive it, and a step must not keep the GltfModel it is given.
class Builder {
public:
    Builder(const GltfFile& file, const AssetFile& source, AssetResolver& resolver)
        : _model{file, source}, _gltf(file.model()), _resolver(resolver) {}

    // The order matters: materials look up finished textures, steps need the nodes, and
    // AddRenderers comes last so that it can pass over nodes to which a step gave a renderer. The
    // prefab is the first asset in the result.
    AssetList Build() {
        _model.prefab = Prefab::Create(_model.source.name);
        _model.assets.push_back(_model.prefab);
        for (const auto& texture : _gltf.textures) _model.textures.push_back(MakeTexture(texture));
        for (const auto& material : _gltf.materials) _model.materials.push_back(MakeMaterial(material));
        for (int i = 0; i < std::ssize(_gltf.meshes); ++i) {
            _model.meshes.push_back(Yield(ReadGltfMesh(_model.file, i), NameOr(_gltf.meshes[i].name, "Mesh", i)));
        }
        BuildTree();
        for (const auto& step : PerRun<Steps>().all) step(_model);
        AddRenderers();
        return _model.assets;
    }

private:
    // Names an asset and lists it among the file's results. A texture shared from outside does not
    // pass through here, so it keeps its own name and is not listed again.
    template <class T>
    std::shared_ptr<T> Yield(std::shared_ptr<T> asset, std::string name) {
        asset->SetName(std::move(name));
        _model.assets.push_back(asset);
        return asset;
    }

    std::shared_ptr<Texture2D> MakeTexture(const tinygltf::Texture& source) {
        const auto& image = GltfFile::At(_gltf.images, source.source, "image");
        const Sampling sampling = SamplingOf(_gltf, source);
        const Bitmap* embedded = _model.file.EmbeddedImage(source.source);
        const auto outside = embedded ? nullptr : ResolveBeside<Texture2D>(_model.source, image.uri, _resolver);
        // The outside texture can be shared only if it already samples as this glTF texture asks.
        // Otherwise its pixels are copied below, because changing its filter or wrap mode would
        // change it for its other users.
        if (outside && outside->sampling() == sampling) return outside;

        auto texture =
            std::make_shared<Texture2D>(embedded ? *embedded : outside->ToBitmap(), TextureFormat::RGBA32, true);
        texture->SetFilterMode(sampling.filter);
        texture->SetWrapMode(sampling.wrap);
        // The caller appends after this returns, so the size of the list is still this texture's
        // own index.
        return Yield(texture, NameOr(image.name, "Texture", _model.textures.size()));
    }

    std::shared_ptr<Material> MakeMaterial(const tinygltf::Material& source) {
        auto material =
            Material::Create(source.extensions.contains("KHR_materials_unlit") ? Shader::kUnlit : Shader::kLit);
        const int texture = source.pbrMetallicRoughness.baseColorTexture.index;
        if (texture >= 0) material->SetMainTexture(GltfFile::At(_model.textures, texture, "texture"));
        SetSurface(*material, source);
        return Yield(material, NameOr(source.name, "Material", _model.materials.size()));
    }

    void BuildTree() {
        // Sized before any early return, so AddRenderers can index it by node even when the file
        // has no scene.
        _model.nodes.resize(_gltf.nodes.size());
        if (_gltf.scenes.empty()) return;
        // A default scene of -1 means that the file names none; the first one is then used.
        const auto& roots = GltfFile::At(_gltf.scenes, std::max(_gltf.defaultScene, 0), "scene").nodes;
        GameObject& root = _model.prefab->root();
        // Whoever places the model sets its root's pose and name, so only a node that needs neither can be that root.
        if (roots.size() == 1 && !HasPose(GltfFile::At(_gltf.nodes, roots[0], "node")) &&
            !IsJointOrAnimated(_gltf, roots[0])) {
            // The node becomes the prefab's root itself and its own name is dropped. A lone root
            // with, say, a rotation goes below the prefab's root instead, like several roots do.
            return Fill(root, roots[0], 0);
        }
        AddChildren(root, roots, 0);
    }

    void AddChildren(GameObject& parent, const std::vector<int>& children, int depth) {
        for (int child : children) {
            // Each child goes through GltfFile::At here before Fill uses the same number on plain
            // vectors, which check no range.
            const std::string name = NameOr(GltfFile::At(_gltf.nodes, child, "node").name, "Node", child);
            Fill(GameObject::Create(name, &parent.transform()), child, depth + 1);
        }
    }

    // Records the object for the node before descending. In a cycle of nodes 1, 2, 1 the second
    // visit to 1 thus finds its slot taken and throws, rather than recursing on.
    void Fill(GameObject& object, int node, int depth) {
        if (_model.nodes[node]) throw LoadError(Format("node {0} has two parents, or is its own ancestor", node));
        if (depth > kDeepestNode) throw LoadError("the nodes are nested too deeply");
        _model.nodes[node] = &object;
        Place(object.transform(), _gltf.nodes[node]);
        AddChildren(object, _gltf.nodes[node].children, depth);
    }

    void AddRenderers() {
        for (std::size_t i = 0; i < _model.nodes.size(); ++i) {
            GameObject* object = _model.nodes[i];
            const int mesh = _gltf.nodes[i].mesh;
            // Skips nodes outside the scene, nodes without a mesh, and nodes that have some
            // renderer already.
            if (!object || mesh < 0 || object->FindComponent<Renderer>()) continue;
            object->AddComponent<MeshFilter>().SetSharedMesh(GltfFile::At(_model.meshes, mesh, "mesh"));
            object->AddComponent<MeshRenderer>().SetSharedMaterials(_model.MaterialsOfMesh(mesh));
        }
    }

    GltfModel _model;
    const tinygltf::Model& _gltf;
    AssetResolver& _resolver;
};

// The first Parse gets no way to read outside buffers. If it gives nothing, the second stage
// parses the bytes again with readBuffer, which needs the resolver that exists only there. The
// returned function captures the parse result alone; its `source` is its own parameter.
AssetImporters::Finish DecodeModel(AssetFile& source) {
    return [parsed = GltfFile::Parse(source.bytes)](const AssetFile& source, AssetResolver& resolver) {
        const auto readBuffer = [&](const std::string& uri) {
            return ResolveBeside<TextAsset>(source, uri, resolver)->bytes();
        };
        const auto file = parsed ? parsed : GltfFile::Parse(source.bytes, readBuffer);
        return Builder(*file, source, resolver).Build();
    };
}

AssetList MakeBuffer(const AssetFile& file, AssetResolver&) { return {std::make_shared<TextAsset>(file.bytes)}; }

}  // namespace

// Keeps the order of the primitives and repeats shared materials: primitives with materials 2, -1,
// 2 give material 2, the default one, and material 2 again.
std::vector<std::shared_ptr<Material>> GltfModel::MaterialsOfMesh(int mesh) const {
    std::vector<std::shared_ptr<Material>> used;
    for (const auto& primitive : GltfFile::At(file.model().meshes, mesh, "mesh").primitives) {
        used.push_back(primitive.material < 0 ? DefaultMaterial()
                                              : GltfFile::At(materials, primitive.material, "material"));
    }
    return used;
}

void GltfModel::AddStep(std::function<void(GltfModel&)> step) { PerRun<Steps>().all.push_back(std::move(step)); }

void GltfModel::AddImporters() {
    AssetImporters::Add(".gltf", DecodeModel);
    AssetImporters::Add(".glb", DecodeModel);
    // Lets the outside buffer of a .gltf resolve as the TextAsset that readBuffer asks for.
    AssetImporters::Add(".bin", [](AssetFile&) -> AssetImporters::Finish { return MakeBuffer; });
}

}  // namespace kavrix
