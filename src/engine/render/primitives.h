// Simple shapes around the origin, which the engine makes itself. Content names them "engine:Cube" and so on.
#pragma once

#include <memory>

#include "engine/render/mesh.h"

namespace kavrix {

class Material;

// A sphere and a cube 1 unit across, a plane of 10 x 10 that faces up, and a quad of 1 x 1 that faces -z.
enum class PrimitiveType { Sphere = 0, Cube = 3, Plane, Quad };

// Both are shared by the whole run.
const std::shared_ptr<Mesh>& PrimitiveMesh(PrimitiveType type);
const std::shared_ptr<Material>& DefaultMaterial();

}  // namespace kavrix
