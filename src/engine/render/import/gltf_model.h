// The assets of one glTF file: a prefab of its scene's nodes, then its meshes, materials and textures.
// What builds on rigid models, as skins and clips do, adds a step with `AddStep`.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/assets/asset_importers.h"
#include "engine/render/import/gltf_file.h"

namespace kavrix {

class GameObject;
class Material;
class Mesh;
class Prefab;
class Texture2D;

// The lists go by the file's indices.
struct GltfModel {
    const GltfFile& file;
    const AssetFile& source;
    std::vector<std::shared_ptr<Texture2D>> textures;
    std::vector<std::shared_ptr<Material>> materials;
    std::vector<std::shared_ptr<Mesh>> meshes;
    std::shared_ptr<Prefab> prefab;
    std::vector<GameObject*> nodes;  // null for a node outside the scene
    AssetList assets;                // what the file yields; a step may append

    // One for each sub-mesh.
    std::vector<std::shared_ptr<Material>> MaterialsOfMesh(int mesh) const;

    // For this run. Steps run when the node tree stands; afterwards each node that has a mesh and no renderer yet gets
    // a MeshFilter and a MeshRenderer.
    static void AddStep(std::function<void(GltfModel&)> step);
    static void AddImporters();
};

}  // namespace kavrix
