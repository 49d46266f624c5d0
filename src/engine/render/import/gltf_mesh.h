// A glTF mesh as one of ours: a sub-mesh for each primitive, in their order.
#pragma once

#include <memory>

namespace kavrix {

class GltfFile;
class Mesh;

// With bone weights if the file has them; bind poses belong to a skin. Points and lines give empty sub-meshes.
std::shared_ptr<Mesh> ReadGltfMesh(const GltfFile& file, int index);

}  // namespace kavrix
