/*
 * Gives each filter a mesh that is shared or its own, and lets the renderer on the same object
 * measure and submit it. The renderer looks up the filter once, but asks it for the mesh each
 * time, so a replaced mesh shows at the next call.
 */
#include "engine/render/mesh_renderer.h"

#include "engine/reflect/type.h"
#include "engine/render/living.h"
#include "engine/render/mesh.h"

namespace kavrix {

std::shared_ptr<Mesh> MeshFilter::mesh() {
    if (!Living(_mesh)) {
        SetMesh(std::make_shared<Mesh>());
    } else if (_ownMesh.lock() != _mesh) {
        SetMesh(_mesh->Copy());
    }
    return _mesh;
}

void MeshFilter::SetMesh(std::shared_ptr<Mesh> mesh) {
    // Has to precede the move, which empties the parameter. While both pointers agree, mesh()
    // returns this mesh without copying; SetSharedMesh changes only _mesh.
    _ownMesh = mesh;
    _mesh = std::move(mesh);
}

void MeshFilter::Describe(Type<MeshFilter>& type) {
    type.Extends<Component>()
        .Field("mesh", &MeshFilter::_mesh, Stored)
        .Property("sharedMesh", &MeshFilter::sharedMesh, &MeshFilter::SetSharedMesh)
        .Property("mesh", &MeshFilter::mesh, &MeshFilter::SetMesh);
}

const Mesh* MeshRenderer::FindMesh() const {
    if (!_meshFilter) _meshFilter = GetComponent<MeshFilter>();
    return _meshFilter ? Living(_meshFilter->sharedMesh()) : nullptr;
}

Bounds MeshRenderer::bounds() const {
    const Mesh* mesh = FindMesh();
    return transform().localToWorldMatrix().MultiplyBounds(mesh ? mesh->bounds() : Bounds{});
}

void MeshRenderer::Submit(DrawList& list, const Bounds& worldBounds) {
    if (const Mesh* mesh = FindMesh()) SubmitMesh(list, worldBounds, *mesh);
}

void MeshRenderer::Describe(Type<MeshRenderer>& type) { type.Extends<Renderer>(); }

}  // namespace kavrix
