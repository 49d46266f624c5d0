// A rigid mesh in the scene: `MeshFilter` holds the mesh and `MeshRenderer`, on the same object, draws it.
#pragma once

#include "engine/render/renderer.h"

namespace kavrix {

class MeshFilter : public Component {
public:
    const std::shared_ptr<Mesh>& sharedMesh() const { return _mesh; }
    void SetSharedMesh(std::shared_ptr<Mesh> mesh) { _mesh = std::move(mesh); }
    // Reading it first replaces a shared mesh by a copy (or none by an empty one), which belongs to this filter alone.
    std::shared_ptr<Mesh> mesh();
    void SetMesh(std::shared_ptr<Mesh> mesh);

    static void Describe(Type<MeshFilter>& type);

private:
    std::shared_ptr<Mesh> _mesh;
    std::weak_ptr<Mesh> _ownMesh;
};

class MeshRenderer : public Renderer {
public:
    Bounds bounds() const override;

    static void Describe(Type<MeshRenderer>& type);

private:
    void Submit(DrawList& list, const Bounds& worldBounds) override;
    const Mesh* FindMesh() const;

    mutable Handle<MeshFilter> _meshFilter;
};

}  // namespace kavrix
