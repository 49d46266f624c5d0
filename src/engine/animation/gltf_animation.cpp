/*
 * Turns the skins and animations of a glTF model into skinned renderers and clips.
 * AddSkinsAndClips runs as an import step on a model whose nodes and meshes are already built: it
 * first equips the skinned nodes, then reads the clips and hands them to an Animation on the root.
 * Tracks name their targets by path, so object names must be final before the first path is taken.
 * The sidecar's settings come last, because they look the clips up by name.
 */
#include "engine/animation/gltf_animation.h"

#include <tiny_gltf.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <set>

#include "engine/animation/animation.h"
#include "engine/animation/skinned_mesh_renderer.h"
#include "engine/base/text.h"
#include "engine/render/import/gltf_model.h"
#include "engine/render/mesh.h"
#include "engine/scene/prefab.h"

namespace kavrix {
namespace {

struct ChannelKind {
    const char* targetPath;
    const char* property;
    int width;
    Vector4 mirror;  // the signs that take a value, or a slope, into our space
};

// Converting a vector of ones yields the signs: an axis that the conversion negates comes back as
// -1. This holds only while the conversion flips signs and does not swap axes.
ChannelKind Translation() {
    const Vector3 v = GltfFile::ToEngine(Vector3::one());
    return {"translation", "localPosition", 3, {v.x, v.y, v.z}};
}

ChannelKind Rotation() {
    // Not a valid rotation, only a probe for the sign of each component.
    const Quaternion q = GltfFile::ToEngine(Quaternion{1, 1, 1, 1});
    return {"rotation", "localRotation", 4, {q.x, q.y, q.z, q.w}};
}

std::optional<ChannelKind> KindOf(const tinygltf::AnimationChannel& channel) {
    for (const ChannelKind& kind : {Translation(), Rotation(), ChannelKind{"scale", "localScale", 3, Vector4::one()}}) {
        if (channel.target_path == kind.targetPath) return kind;
    }
    // Other targets, such as morph weights, have no kind, and ReadClip passes over them.
    return std::nullopt;
}

// Tracks find their objects by path, and a file may name its nodes as it likes.
void MakePathsUnique(const GameObject& parent) {
    std::set<std::string> taken;
    for (const auto& child : parent.children()) {
        const std::string wanted = Replace(child->name(), "/", "_");
        std::string name = wanted;
        // Only siblings must differ, as their parents' paths already do. Three children named
        // "Arm" become "Arm", "Arm_1" and "Arm_2"; the number starts at the count of names taken
        // and rises until one is free.
        for (std::size_t number = taken.size(); !taken.insert(name).second; ++number) {
            name = Format("{0}_{1}", wanted, number);
        }
        child->SetName(name);
        MakePathsUnique(*child);
    }
}

// The root yields an empty path and its own name is left out, since the player sits on it: a Leg
// below Hips below the root gives "Hips/Leg".
std::string PathOf(const GameObject& object) {
    const GameObject* parent = object.parent();
    if (!parent) return {};
    return parent->parent() ? PathOf(*parent) + "/" + object.name() : object.name();
}

std::vector<Matrix4x4> ReadBindposes(const GltfFile& file, const tinygltf::Skin& skin) {
    std::vector<Matrix4x4> bindposes(skin.joints.size());
    if (skin.inverseBindMatrices < 0) return bindposes;
    const std::vector<float> numbers = file.ReadFloats(skin.inverseBindMatrices, 16);
    // The file may hold fewer matrices than joints. The remaining joints keep a default matrix, so
    // the list stays as long as the joints.
    for (std::size_t i = 0; i < std::min(bindposes.size(), numbers.size() / 16); ++i) {
        std::copy_n(&numbers[i * 16], 16, bindposes[i].m.begin());
        bindposes[i] = GltfFile::ToEngine(bindposes[i]);
    }
    return bindposes;
}

void AddSkinnedRenderer(GltfModel& model, GameObject& object, const tinygltf::Node& node) {
    const tinygltf::Skin& skin = GltfFile::At(model.file.model().skins, node.skin, "skin");
    const std::vector<Matrix4x4> bindposes = ReadBindposes(model.file, skin);
    std::shared_ptr<Mesh> mesh = GltfFile::At(model.meshes, node.mesh, "mesh");
    // Our bind poses belong to the mesh, so a mesh that another skin has taken is copied.
    if (!mesh->bindposes().empty() && mesh->bindposes() != bindposes) mesh = mesh->Copy();
    mesh->SetBindposes(bindposes);

    std::vector<Handle<Transform>> bones;
    for (int joint : skin.joints) {
        const GameObject* bone = GltfFile::At(model.nodes, joint, "node");
        // A joint without an object still takes its place as a null handle. Dropping it would
        // shift later bones against their bind poses.
        bones.emplace_back(bone ? &bone->transform() : nullptr);
    }
    auto& renderer = object.AddComponent<SkinnedMeshRenderer>();
    renderer.SetSharedMesh(std::move(mesh));
    renderer.SetBones(std::move(bones));
    renderer.SetSharedMaterials(model.MaterialsOfMesh(node.mesh));
}

AnimationTrack ReadTrack(const GltfFile& file, const tinygltf::AnimationSampler& sampler, const ChannelKind& kind) {
    AnimationTrack track{.property = kind.property,
                         .times = file.ReadFloats(sampler.input, 1),
                         .values = file.ReadFloats(sampler.output, kind.width)};
    if (sampler.interpolation == "STEP") track.interpolation = KeyInterpolation::Step;
    if (sampler.interpolation == "CUBICSPLINE") track.interpolation = KeyInterpolation::Cubic;
    // A cubic key has an in-tangent, a value and an out-tangent. Two cubic translation keys thus
    // need 2 * 3 * 3 = 18 numbers, and any other count is refused.
    const std::size_t groups = track.times.size() * (track.interpolation == KeyInterpolation::Cubic ? 3 : 1);
    if (track.values.size() != groups * kind.width) throw LoadError("an animation's values do not fit its times");
    // Tangents have the same components as values, so the remainder finds the right sign for both.
    for (std::size_t i = 0; i < track.values.size(); ++i) track.values[i] *= kind.mirror[i % kind.width];
    return track;
}

std::shared_ptr<AnimationClip> ReadClip(const GltfModel& model, const tinygltf::Animation& animation) {
    auto clip = std::make_shared<AnimationClip>();
    for (const auto& channel : animation.channels) {
        const auto kind = KindOf(channel);
        if (!kind || channel.target_node < 0) continue;
        const GameObject* target = GltfFile::At(model.nodes, channel.target_node, "node");
        if (!target) continue;
        AnimationTrack track =
            ReadTrack(model.file, GltfFile::At(animation.samplers, channel.sampler, "sampler"), *kind);
        track.path = PathOf(*target);
        clip->AddTrack(std::move(track));
    }
    return clip;
}

// The sidecar's {"clips": {"run": {"wrapMode": "Loop"}}}.
void ApplySettings(const Animation& player, const Json& settings) {
    const auto clips = settings.find("clips");
    if (clips == settings.end()) return;
    for (const auto& [name, fields] : clips->items()) {
        const auto clip = player.GetClip(name);
        if (!clip) throw LoadError(Format("the sidecar names the clip \"{0}\", which the model lacks", name));
        LoadMembers(*clip, fields, {});
        clip->OnLoaded();
    }
}

void AddClips(GltfModel& model) {
    GameObject& root = model.prefab->root();
    MakePathsUnique(root);
    auto& player = root.AddComponent<Animation>();
    for (const auto& animation : model.file.model().animations) {
        const auto clip = ReadClip(model, animation);
        // An animation without a name, or with one already taken, is numbered by the clips so far:
        // a second "run" after one clip becomes "Clip1".
        const bool hasOwnName = !animation.name.empty() && !player.GetState(animation.name);
        clip->SetName(hasOwnName ? animation.name : Format("Clip{0}", player.GetClipCount()));
        player.AddClip(*clip, clip->name());
        // The first clip becomes the player's default.
        if (!player.clip) player.clip = clip;
        model.assets.push_back(clip);
    }
    ApplySettings(player, model.source.settings());
}

void AddSkinsAndClips(GltfModel& model) {
    const tinygltf::Model& gltf = model.file.model();
    // `model.nodes` runs parallel to the file's nodes, with null where a node has no object.
    for (std::size_t i = 0; i < model.nodes.size(); ++i) {
        const tinygltf::Node& node = gltf.nodes[i];
        if (model.nodes[i] && node.mesh >= 0 && node.skin >= 0) AddSkinnedRenderer(model, *model.nodes[i], node);
    }
    // Without animations the root gets no player and the objects keep their names.
    if (!gltf.animations.empty()) AddClips(model);
}

}  // namespace

void AddGltfAnimationStep() { GltfModel::AddStep(AddSkinsAndClips); }

}  // namespace kavrix
