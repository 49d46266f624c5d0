/*
 * Adds shifted, single-coloured copies of a graphic's vertices to its mesh. A changed property
 * marks the graphic's vertices dirty, and ModifyMesh then works on the mesh it is given; Shadow
 * and Outline differ in the offsets they pass to AddCopies.
 */
#include "engine/canvas/mesh_effects.h"

#include "engine/canvas/vertex_helper.h"
#include "engine/reflect/type.h"

namespace kavrix {

void BaseMeshEffect::SetGraphicDirty() {
    if (auto* graphic = gameObject().FindComponent<Graphic>()) graphic->SetVerticesDirty();
}

void BaseMeshEffect::Describe(Type<BaseMeshEffect>& type) { type.Extends<UIBehaviour>(); }

void Shadow::ModifyMesh(VertexHelper& mesh) { AddCopies(mesh, {&_effectDistance, 1}); }

// The earlier copies become the shadows, so that the last, which is drawn on top, is the mesh as it was.
void Shadow::AddCopies(VertexHelper& mesh, std::span<const Vector2> offsets) const {
    const size_t count = mesh.vertices().size();
    // All copies are made or none, so an outline is not left with some of its corners.
    if (count * (offsets.size() + 1) >= VertexHelper::kVertexLimit) return;
    // With one offset, 4 vertices become 8: the first 4 are moved and recoloured, the last 4 stay.
    mesh.Repeat(static_cast<int>(offsets.size()) + 1);
    const Color32 color = ToColor32(_effectColor);
    for (size_t copy = 0; copy < offsets.size(); ++copy) {
        for (UIVertex& vertex : mesh.vertices().subspan(copy * count, count)) {
            // The vertex's own alpha is read before its colour is replaced. Alphas of 128 and 128
            // give 128 * 128 / 255 = 64.
            const auto alpha = static_cast<uint8_t>(_useGraphicAlpha ? color.a * vertex.color.a / 255 : color.a);
            vertex.position += ToVector3(offsets[copy]);
            vertex.color = {color.r, color.g, color.b, alpha};
        }
    }
}

void Shadow::Describe(Type<Shadow>& type) {
    type.Extends<BaseMeshEffect>()
        .Property("effectColor", &Shadow::effectColor, &Shadow::SetEffectColor, Script | Stored)
        .Property("effectDistance", &Shadow::effectDistance, &Shadow::SetEffectDistance, Script | Stored)
        .Property("useGraphicAlpha", &Shadow::useGraphicAlpha, &Shadow::SetUseGraphicAlpha, Script | Stored);
}

void Outline::ModifyMesh(VertexHelper& mesh) {
    const auto [x, y] = effectDistance();
    // A distance of (3, -2) gives (3, -2), (3, 2), (-3, -2) and (-3, 2), five times the vertices
    // in all.
    AddCopies(mesh, std::array<Vector2, 4>{{{x, y}, {x, -y}, {-x, y}, {-x, -y}}});
}

void Outline::Describe(Type<Outline>& type) { type.Extends<Shadow>(); }

}  // namespace kavrix
