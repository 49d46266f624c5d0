/*
 * Keeps a grid of flat textured quads in step with a few public settings. The root clamps its
 * sizes, compares them and the material with a snapshot of the last build, and on a difference or
 * a dirty mark goes through the grid, reusing children by name, making the absent ones and
 * destroying the rest. A block then gets its place, material and size, and refills its own mesh
 * after a like comparison. The builders take sizes from the snapshot, so it must be stored before
 * they run.
 */
#include "world/map/block_map.h"

#include <unordered_map>
#include <unordered_set>

#include "engine/assets/resources.h"
#include "engine/base/format.h"
#include "engine/reflect/type.h"
#include "engine/render/living.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/texture.h"

namespace kavrix {
namespace {

// 65536, which lets a grid of 256 x 256 through and refuses 257 x 256.
constexpr std::int64_t kMostBlocks = 1 << 16;

}  // namespace

void BlockMapObj::UpdateMaterialTexture(const Material& baseMat, std::shared_ptr<Texture> baseTex) {
    BlockMaterial = baseMat.Copy();
    BlockMaterial->SetMainTexture(std::move(baseTex));
    // Settings has no material in it, so without this mark UpdateDirty would not pass the new copy
    // to the renderer.
    _isDirty = true;
}

void BlockMapObj::UpdateDirty() {
    const Settings wanted{HorizontalFlip, VerticalFlip, BlockSize};
    // The exchange stands first so that the mark is cleared even when a setting differs too;
    // otherwise the next call would rebuild again.
    if (!std::exchange(_isDirty, false) && wanted == _built) return;
    _built = wanted;

    auto& filter = gameObject().GetOrAddComponent<MeshFilter>();
    if (!Living(filter.sharedMesh())) {
        filter.SetMesh(std::make_shared<Mesh>());
        filter.sharedMesh()->SetName("yo");
    }
    // The filter's own mesh: a clone, or a scene's stored block, shares the one that it came with.
    CreatePlane(*filter.mesh());
    gameObject().GetOrAddComponent<MeshRenderer>().SetSharedMaterial(BlockMaterial);
}

void BlockMapObj::CreatePlane(Mesh& mesh) const {
    const auto side = static_cast<float>(_built.blockSize);
    // Unflipped, u runs from 0 at x = 0 to 1 at the far side; a horizontal flip starts it at 1,
    // and 1 - u mirrors it.
    const float u = _built.horizontalFlip ? 1 : 0, v = _built.verticalFlip ? 1 : 0;
    mesh.Clear();
    mesh.SetVertices({{0, 0, 0}, {0, 0, side}, {side, 0, side}, {side, 0, 0}});
    mesh.SetUv({{u, v}, {u, 1 - v}, {1 - u, 1 - v}, {1 - u, v}});
    mesh.SetTriangles({0, 1, 2, 2, 3, 0});
    mesh.RecalculateNormals();
}

void BlockMapObj::Describe(Type<BlockMapObj>& type) {
    type.Extends<Behaviour>()
        .NativeOnly()
        .Field("HorizontalFlip", &BlockMapObj::HorizontalFlip, Stored)
        .Field("VerticalFlip", &BlockMapObj::VerticalFlip, Stored)
        .Field("BlockSize", &BlockMapObj::BlockSize, Stored)
        .Field("BlockMaterial", &BlockMapObj::BlockMaterial, Stored);
}

void BlockMapRoot::Start() {
    if (!BlockMaterial) BlockMaterial = Resources::Load<Material>("Materials/BlockMapMat01");
}

bool BlockMapRoot::IsBaseTextureChanged() { return std::exchange(_curBaseTexture, BaseTexture) != BaseTexture; }

void BlockMapRoot::ProcessUpdate() {
    for (int* size : {&WidthSize, &HeightSize, &BlockSize}) *size = std::max(*size, 1);
    const Settings wanted{WidthSize, HeightSize, BlockSize, BlockMaterial};
    if (!std::exchange(_dirty, false) && wanted == _built) return;
    // Stored before the size check, so a grid that is too large throws on one update and not on
    // each that follows.
    _built = wanted;
    if (std::int64_t{WidthSize} * HeightSize > kMostBlocks) {
        throw std::length_error(Format("a block map of {0} x {1} blocks is too large", WidthSize, HeightSize));
    }
    Rebuild();
}

void BlockMapRoot::Rebuild() {
    std::unordered_map<std::string, Handle<GameObject>> byName;
    // The first child of a name wins; a second one of that name is not kept and goes in the sweep
    // at the end of the rebuild.
    for (const auto& child : gameObject().children()) byName.emplace(child->name(), *child);

    std::unordered_set<Handle<Transform>> kept;
    for (int row = 0; row < _built.height; ++row) {
        for (int column = 0; column < _built.width; ++column) {
            const std::string name = Format("block_{0}_{1}", row, column);
            Handle<GameObject>& block = byName[name];
            if (!block) block = GameObject::Create(name, &transform());
            kept.insert(block->transform());
            SetUpBlock(*block, row, column);
        }
    }
    for (const auto& child : transform().children()) {
        if (child && !kept.contains(child)) DestroyImmediate(child->gameObject());
    }
}

void BlockMapRoot::SetUpBlock(GameObject& object, int row, int column) const {
    const auto side = static_cast<float>(_built.blockSize);
    object.transform().SetLocalPosition({column * side, 0, row * side});
    auto& block = object.GetOrAddComponent<BlockMapObj>();
    if (_built.material) {
        // Textures start with the farthest row: in a 3 x 3 grid, row 0, column 1 takes index 1 + 3
        // * 2 = 7. An index past the list gives a null texture.
        const std::size_t index = column + _built.width * (_built.height - 1 - row);
        block.UpdateMaterialTexture(*_built.material, index < BlockTextures.size() ? BlockTextures[index] : nullptr);
    }
    block.SetBlockSize(_built.blockSize);
    block.UpdateDirty();
}

void BlockMapRoot::Describe(Type<BlockMapRoot>& type) {
    type.Extends<Behaviour>()
        .NativeOnly()
        .Field("WidthSize", &BlockMapRoot::WidthSize, Stored)
        .Field("HeightSize", &BlockMapRoot::HeightSize, Stored)
        .Field("BlockSize", &BlockMapRoot::BlockSize, Stored)
        .Field("BaseTexture", &BlockMapRoot::BaseTexture, Stored)
        .Field("BlockTextures", &BlockMapRoot::BlockTextures, Stored)
        .Field("BlockMaterial", &BlockMapRoot::BlockMaterial, Stored);
}

}  // namespace kavrix
