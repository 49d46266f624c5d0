/*
 * Keeps what an object draws and signals changes in two ways. A raised version makes the batch
 * rebuild its geometry at its next update, while an invalidated draw order makes it collect its
 * renderers again.
 */
#include "engine/canvas/canvas_renderer.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_batch.h"
#include "engine/reflect/type.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/texture.h"

namespace kavrix {

// The version rises before the caller writes, so edits belong before the next batch update; later
// writes through a kept reference raise nothing.
VertexHelper& CanvasRenderer::EditMesh() {
    ++_version;
    return _mesh;
}

void CanvasRenderer::SetMesh(const Mesh& source) {
    // A stream shorter than the positions yields default values instead of being read past its
    // end.
    const auto at = [](const auto& stream, size_t i) {
        return i < stream.size() ? stream[i] : std::ranges::range_value_t<decltype(stream)>();
    };
    VertexHelper& mesh = EditMesh();
    mesh.Clear();
    for (size_t i = 0; i < source.vertices().size(); ++i) {
        mesh.AddVert(
            {source.vertices()[i], ToColor32(at(source.colors(), i)), at(source.uv(), i), at(source.uv2(), i)});
    }
    const auto& indices = source.indices();
    // An incomplete last triple is dropped: 7 indices give two triangles.
    for (size_t i = 0; i + 2 < indices.size(); i += 3) mesh.AddTriangle(indices[i], indices[i + 1], indices[i + 2]);
}

void CanvasRenderer::SetPopMaterial(std::shared_ptr<Material> material) {
    // Only gaining or losing the material adds or removes the batch's second entry for this
    // renderer; swapping one for another just raises the version.
    if (!material != !_popMaterial) Canvas::InvalidateDrawOrder(gameObject());
    Set(_popMaterial, material);
}

// The tint, culling and pixel snapping stay as they are.
void CanvasRenderer::Clear() {
    EditMesh().Clear();
    SetMaterial(nullptr);
    SetTexture(nullptr);
    SetPopMaterial(nullptr);
}

int CanvasRenderer::absoluteDepth() const {
    const Canvas* sorted = Canvas::EnclosingSorted(gameObject());
    // DepthOf brings a stale order up to date first, and checks that the entry at _depth is still
    // this renderer.
    return sorted && sorted->IsShown() ? sorted->_batch->DepthOf(*this) : -1;
}

void CanvasRenderer::OnEnable() { Canvas::InvalidateDrawOrder(gameObject()); }

void CanvasRenderer::OnDisable() { Canvas::InvalidateDrawOrder(gameObject()); }

// A renderer that is not running is in no batch, and its OnEnable puts it into one.
void CanvasRenderer::OnBeforeTransformParentChanged() {
    // The canvas being left must drop this renderer; the call after the move reaches the new one.
    if (IsActive()) Canvas::InvalidateDrawOrder(gameObject());
}

void CanvasRenderer::OnTransformParentChanged() {
    if (IsActive()) Canvas::InvalidateDrawOrder(gameObject());
}

void CanvasRenderer::Describe(Type<CanvasRenderer>& type) {
    using T = CanvasRenderer;
    type.Extends<UIBehaviour>()
        .Property("cull", &T::cull, &T::SetCull)
        .Property("absoluteDepth", &T::absoluteDepth)
        .Method("GetColor", &T::GetColor)
        .Method("SetColor", &T::SetColor)
        .Method("GetAlpha", &T::GetAlpha)
        .Method("SetAlpha", &T::SetAlpha)
        .Method("GetMaterial", &T::GetMaterial)
        .Method("SetMaterial", &T::SetMaterial)
        .Method("SetTexture", &T::SetTexture)
        .Method("SetMesh", &T::SetMesh)
        .Method("Clear", &T::Clear);
}

}  // namespace kavrix
