// The front faces of a mesh as a collider. It follows changes of the mesh, at the cost of a new tree for each.
#pragma once

#include <memory>

#include "engine/physics/collider.h"

namespace kavrix {

class Mesh;
class TriangleTree;

class MeshCollider : public Collider {
public:
    // One that wakes without a mesh takes that of its object's mesh filter.
    const std::shared_ptr<Mesh>& sharedMesh() const { return _mesh; }
    void SetSharedMesh(std::shared_ptr<Mesh> mesh);

    Bounds bounds() const override;
    static void Describe(Type<MeshCollider>& type);

private:
    void Awake() override;
    std::optional<RayContact> Intersect(const Ray& ray, float maxDistance) const override;

    std::shared_ptr<Mesh> _mesh;
    mutable std::shared_ptr<const TriangleTree> _tree;  // made by the first cast
};

}  // namespace kavrix
