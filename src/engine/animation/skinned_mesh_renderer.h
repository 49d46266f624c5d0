// Draws a mesh whose vertices follow bones. Bone i goes with the mesh's bind pose i; the vertices of a bone that is
// missing stay as the mesh has them, and surplus bones are ignored. Only what a camera sees is skinned.
#pragma once

#include <optional>

#include "engine/render/renderer.h"

namespace kavrix {

class SkinnedMeshRenderer : public Renderer {
public:
    const std::shared_ptr<Mesh>& sharedMesh() const { return _mesh; }
    void SetSharedMesh(std::shared_ptr<Mesh> mesh) { _mesh = std::move(mesh); }
    const std::vector<Handle<Transform>>& bones() const { return _bones; }
    void SetBones(std::vector<Handle<Transform>> bones) { _bones = std::move(bones); }

    // In the object's space. Without it the bounds are a generous box that travels with the first bone.
    std::optional<Bounds> localBounds;
    Bounds bounds() const override;

    // Fills `mesh` with the present pose, in the object's space.
    void BakeMesh(Mesh& mesh);

    static void Describe(Type<SkinnedMeshRenderer>& type);

private:
    struct BoundsKey {
        int mesh = 0;
        std::uint64_t meshVersion = 0;
        ObjectId anchor;
        std::uint32_t anchorVersion = 0;

        bool operator==(const BoundsKey&) const = default;
    };

    // Bones of one transform and one bind pose share a skin matrix, so that parts which are drawn a second time, as
    // the x-ray copies are, cost nothing more to pose. The renderers of a crowd share one layout.
    struct SkinLayout {
        std::vector<std::uint32_t> slots;    // for each bind pose of the mesh, its matrix
        std::vector<std::uint32_t> sources;  // for each matrix, the first bind pose and bone that make it

        bool operator==(const SkinLayout&) const = default;
    };
    struct LayoutKey {
        int mesh = 0;
        std::uint64_t meshVersion = 0;
        std::size_t boneCount = 0;

        bool operator==(const LayoutKey&) const = default;
    };

    void Submit(DrawList& list, const Bounds& worldBounds) override;
    ObjectId BoneAt(std::size_t slot) const { return slot < _bones.size() ? _bones[slot].id() : ObjectId(); }
    const SkinLayout& LayoutFor(const Mesh& mesh);
    bool LayoutHolds(const SkinLayout& layout) const;
    void UpdateSkinMatrices(const Mesh& mesh);

    std::shared_ptr<Mesh> _mesh;
    std::vector<Handle<Transform>> _bones;
    std::vector<Matrix4x4> _skinMatrices;  // what the camera that is drawing was given, one for each source
    std::shared_ptr<const SkinLayout> _layout;
    LayoutKey _layoutKey;
    std::int64_t _submittedFrame = -2;
    mutable BoundsKey _boundsKey;
    mutable Bounds _bounds;
};

}  // namespace kavrix
