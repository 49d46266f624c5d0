#include "engine/animation/skinned_mesh_renderer.h"

#include <cstring>
#include <string_view>
#include <unordered_map>

#include "engine/animation/clip_player.h"
#include "engine/base/per_run.h"
#include "engine/reflect/type.h"
#include "engine/render/living.h"
#include "engine/render/mesh.h"
#include "engine/render/render_loop.h"

namespace kavrix {
namespace {

// How much farther from its first bone a pose may take a vertex than the mesh's own box does.
constexpr float kReachMargin = 1.25f;

// As the shaders do it.
Matrix4x4 Blend(const BoneWeight& weight, std::span<const Matrix4x4> matrices, std::span<const std::uint32_t> slots) {
    const float total = weight.weights[0] + weight.weights[1] + weight.weights[2] + weight.weights[3];
    if (!(total > 0)) return {};
    Matrix4x4 blended = Matrix4x4::zero();
    for (std::size_t i = 0; i < weight.bones.size(); ++i) {
        const int bone = weight.bones[i];
        const Matrix4x4 matrix = bone >= 0 && bone < std::ssize(slots) ? matrices[slots[bone]] : Matrix4x4();
        for (std::size_t k = 0; k < blended.m.size(); ++k) blended.m[k] += matrix.m[k] * weight.weights[i] / total;
    }
    return blended;
}

}  // namespace

Bounds SkinnedMeshRenderer::bounds() const {
    const Mesh* mesh = Living(_mesh);
    if (localBounds || !mesh) return transform().localToWorldMatrix().MultiplyBounds(localBounds.value_or(Bounds()));
    const Transform* anchor = _bones.empty() || mesh->bindposes().empty() ? nullptr : _bones.front().get();
    if (!anchor) return transform().localToWorldMatrix().MultiplyBounds(mesh->bounds());

    // This runs for every character and camera, seen or not, so a box is kept for as long as it holds.
    const BoundsKey key{mesh->GetInstanceID(), mesh->version(), _bones.front().id(), anchor->worldVersion()};
    if (key == _boundsKey) return _bounds;
    const Matrix4x4& anchorToWorld = anchor->localToWorldMatrix();
    const Bounds rigid = (anchorToWorld * mesh->bindposes().front()).MultiplyBounds(mesh->bounds());
    const Vector3 center = anchorToWorld.position();
    const Vector3 farthest = Vector3::Max(rigid.max() - center, center - rigid.min());
    _boundsKey = key;
    return _bounds = {center, Vector3::one() * (farthest.magnitude() * kReachMargin)};
}

// A layout holds while the mesh is the same and each bind pose is still of the bone of its source. Bind poses are
// compared by their bits, so that a shared matrix is exactly the one that each would have made.
const SkinnedMeshRenderer::SkinLayout& SkinnedMeshRenderer::LayoutFor(const Mesh& mesh) {
    const LayoutKey key{mesh.GetInstanceID(), mesh.version(), _bones.size()};
    if (_layout && key == _layoutKey && LayoutHolds(*_layout)) return *_layout;

    const auto& bindposes = mesh.bindposes();
    SkinLayout layout;
    std::unordered_multimap<std::size_t, std::uint32_t> made;  // the matrices so far, by their bone and bind pose
    for (std::uint32_t i = 0; i < bindposes.size(); ++i) {
        const ObjectId bone = BoneAt(i);
        const std::string_view bits(reinterpret_cast<const char*>(&bindposes[i]), sizeof(Matrix4x4));
        const std::size_t hash = std::hash<std::string_view>()(bits) ^ (std::size_t{bone.slot} << 32 | bone.generation);
        const auto [first, last] = made.equal_range(hash);
        const auto same = std::find_if(first, last, [&](const auto& each) {
            const std::uint32_t source = layout.sources[each.second];
            return BoneAt(source) == bone && std::memcmp(&bindposes[source], &bindposes[i], sizeof(Matrix4x4)) == 0;
        });
        if (same != last) {
            layout.slots.push_back(same->second);
            continue;
        }
        const auto matrix = static_cast<std::uint32_t>(layout.sources.size());
        made.emplace(hash, matrix);
        layout.slots.push_back(matrix);
        layout.sources.push_back(i);
    }
    auto& known = PerRun<std::vector<std::weak_ptr<const SkinLayout>>>();
    std::erase_if(known, [](const auto& each) { return each.expired(); });
    const auto shared = std::ranges::find_if(known, [&](const auto& each) { return *each.lock() == layout; });
    _layout = shared != known.end() ? shared->lock() : std::make_shared<const SkinLayout>(std::move(layout));
    if (shared == known.end()) known.push_back(_layout);
    _layoutKey = key;
    return *_layout;
}

bool SkinnedMeshRenderer::LayoutHolds(const SkinLayout& layout) const {
    for (std::size_t i = 0; i < layout.slots.size(); ++i) {
        const std::uint32_t source = layout.sources[layout.slots[i]];
        if (source != i && BoneAt(i) != BoneAt(source)) return false;
    }
    return true;
}

void SkinnedMeshRenderer::UpdateSkinMatrices(const Mesh& mesh) {
    const auto& bindposes = mesh.bindposes();
    const std::vector<std::uint32_t>& sources = LayoutFor(mesh).sources;
    const Matrix4x4 worldToLocal = transform().worldToLocalMatrix();
    _skinMatrices.resize(sources.size());
    constexpr std::size_t kFetchAhead = 2;
    for (std::size_t i = 0; i < sources.size(); ++i) {
        if (i + kFetchAhead < sources.size() && sources[i + kFetchAhead] < _bones.size()) {
            if (const Transform* later = _bones[sources[i + kFetchAhead]].get()) later->Prefetch();
        }
        const std::uint32_t source = sources[i];
        const Transform* bone = source < _bones.size() ? _bones[source].get() : nullptr;
        _skinMatrices[i] = bone ? worldToLocal * bone->localToWorldMatrix() * bindposes[source] : Matrix4x4();
    }
}

// The players that pose a skin stand above it, so once they have caught up its matrices are final for this camera.
// Making them here, right after the bones were read for the bounds, finds those bones still in the cache.
void SkinnedMeshRenderer::Submit(DrawList& list, const Bounds& worldBounds) {
    const std::int64_t frame = RenderLoop::frameNumber();
    if (std::exchange(_submittedFrame, frame) < frame - 1) ClipPlayer::CatchUp(gameObject());
    const Mesh* mesh = Living(_mesh);
    if (!mesh) return;
    UpdateSkinMatrices(*mesh);
    SubmitMesh(list, worldBounds, *mesh, _skinMatrices, _layout->slots);
}

void SkinnedMeshRenderer::BakeMesh(Mesh& baked) {
    const Mesh* mesh = Living(_mesh);
    if (!mesh) return baked.Clear();
    ClipPlayer::CatchUp(gameObject());
    UpdateSkinMatrices(*mesh);
    std::vector<Vector3> vertices = mesh->vertices();
    std::vector<Vector3> normals = mesh->normals();
    for (std::size_t i = 0; i < mesh->boneWeights().size(); ++i) {
        const Matrix4x4 matrix = Blend(mesh->boneWeights()[i], _skinMatrices, _layout->slots);
        vertices[i] = matrix.MultiplyPoint3x4(vertices[i]);
        if (!normals.empty()) normals[i] = matrix.MultiplyVector(normals[i]).normalized();
    }

    const auto source = mesh->Copy();  // `baked` may be the mesh itself
    baked.Clear();
    baked.SetVertices(vertices);
    baked.SetNormals(normals);
    baked.SetColors(source->colors());
    baked.SetUv(source->uv());
    baked.SetSubMeshCount(source->subMeshCount());
    for (int i = 0; i < source->subMeshCount(); ++i) baked.SetTriangles(source->GetTriangles(i), i);
}

void SkinnedMeshRenderer::Describe(Type<SkinnedMeshRenderer>& type) {
    type.Extends<Renderer>()
        .Field("mesh", &SkinnedMeshRenderer::_mesh, Stored)
        .Field("bones", &SkinnedMeshRenderer::_bones, Script | Stored)
        .Field("localBounds", &SkinnedMeshRenderer::localBounds, Script | Stored)
        .Property("sharedMesh", &SkinnedMeshRenderer::sharedMesh, &SkinnedMeshRenderer::SetSharedMesh)
        .Method("BakeMesh", &SkinnedMeshRenderer::BakeMesh);
}

}  // namespace kavrix
