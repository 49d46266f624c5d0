// The triangles of a mesh in a bounding-volume tree, so that a ray meets only the few along its way. The colliders of
// one mesh share its tree, which ends with the last of them.
#pragma once

#include <memory>

#include "engine/physics/collider.h"

namespace kavrix {

class Mesh;

class TriangleTree {
public:
    // Of the mesh as it is now.
    static std::shared_ptr<const TriangleTree> Of(const Mesh& mesh);

    explicit TriangleTree(const Mesh& mesh);
    ~TriangleTree();

    bool Matches(const Mesh& mesh) const;
    // The nearest front face. The ray is in the mesh's space; its direction may have any length.
    std::optional<RayContact> Intersect(const Ray& ray, float maxDistance) const;

private:
    struct Shape;

    int _meshId;
    std::uint64_t _meshVersion;
    Bounds _reach;                  // a little wider than the triangles
    std::unique_ptr<Shape> _shape;  // null without any
};

}  // namespace kavrix
