// Holds what one object shows on its canvas: a mesh, a material, a texture and a tint. A graphic adds one to its
// object and fills it; the canvas gathers them into batches.
#pragma once

#include <memory>

#include "engine/canvas/ui_behaviour.h"
#include "engine/canvas/vertex_helper.h"

namespace kavrix {

class Graphic;
class Material;
class Mesh;
class Texture;

class CanvasRenderer : public UIBehaviour {
public:
    // Multiplies the vertex colours. Changing it rebuilds no mesh.
    Color GetColor() const { return _color; }
    void SetColor(Color color) { Set(_color, color); }
    float GetAlpha() const { return _color.a; }
    void SetAlpha(float alpha) { SetColor(_color.WithAlpha(alpha)); }
    // A culled renderer is neither drawn nor hit.
    bool cull() const { return _cull; }
    void SetCull(bool cull) { Set(_cull, cull); }

    const VertexHelper& mesh() const { return _mesh; }
    // Asking counts as a change.
    VertexHelper& EditMesh();
    // Copies the positions, colours, texture coordinates and triangles.
    void SetMesh(const Mesh& mesh);

    // Null is the default canvas material.
    const std::shared_ptr<Material>& GetMaterial() const { return _material; }
    void SetMaterial(std::shared_ptr<Material> material) { Set(_material, material); }
    // Null leaves the material's own.
    const std::shared_ptr<Texture>& texture() const { return _texture; }
    void SetTexture(std::shared_ptr<Texture> texture) { Set(_texture, texture); }
    // With one, the mesh is drawn again after everything below this object: a mask undoes its stencil so.
    const std::shared_ptr<Material>& GetPopMaterial() const { return _popMaterial; }
    void SetPopMaterial(std::shared_ptr<Material> material);
    // Moves the mesh by less than a pixel, so that its origin lies on a corner of one: that keeps text sharp.
    void SetSnapsToPixels(bool snaps) { Set(_snapsToPixels, snaps); }

    // Drops mesh, material and texture.
    void Clear();

    // Its place in the draw order of the canvas that sorts it; -1 when no canvas shows it.
    int absoluteDepth() const;

    static void Describe(Type<CanvasRenderer>& type);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnBeforeTransformParentChanged() override;
    void OnTransformParentChanged() override;

private:
    friend class CanvasBatch;
    friend class Graphic;

    template <class T>
    void Set(T& field, const T& value) {
        if (Change(field, value)) ++_version;
    }

    Handle<Graphic> _graphic;
    VertexHelper _mesh;
    std::shared_ptr<Material> _material;
    std::shared_ptr<Material> _popMaterial;
    std::shared_ptr<Texture> _texture;
    Color _color;
    bool _cull = false;
    bool _snapsToPixels = false;
    std::uint32_t _version = 0;
    int _depth = -1;
};

}  // namespace kavrix
