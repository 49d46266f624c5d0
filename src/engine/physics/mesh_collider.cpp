/*
 * Casts rays against a mesh through a triangle tree in the mesh's own space. The tree is built
 * when a cast needs it and kept until the mesh is replaced or no longer matches.
 */
#include "engine/physics/mesh_collider.h"

#include "engine/physics/triangle_tree.h"
#include "engine/reflect/type.h"
#include "engine/render/living.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"

namespace kavrix {

void MeshCollider::Awake() {
    // A mesh that is already set is kept.
    if (const auto filter = GetComponent<MeshFilter>(); filter && !_mesh) _mesh = filter->sharedMesh();
}

void MeshCollider::SetSharedMesh(std::shared_ptr<Mesh> mesh) {
    if (mesh != _mesh) _tree.reset();
    _mesh = std::move(mesh);
}

Bounds MeshCollider::bounds() const {
    // Without a living mesh this is an empty box put through the object's pose.
    return transform().localToWorldMatrix().MultiplyBounds(Living(_mesh) ? _mesh->bounds() : Bounds{});
}

std::optional<RayContact> MeshCollider::Intersect(const Ray& ray, float maxDistance) const {
    if (!Living(_mesh)) return std::nullopt;
    // Tested on each cast, as the mesh may change without passing through the setter.
    if (!_tree || !_tree->Matches(*_mesh)) _tree = TriangleTree::Of(*_mesh);
    return ToWorld(_tree->Intersect(ToLocal(ray), maxDistance));
}

void MeshCollider::Describe(Type<MeshCollider>& type) {
    type.Extends<Collider>()
        .Field("mesh", &MeshCollider::_mesh, Stored)
        .Property("sharedMesh", &MeshCollider::sharedMesh, &MeshCollider::SetSharedMesh);
}

}  // namespace kavrix
