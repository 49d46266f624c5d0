/*
 * Turns a size in pixels into the four corners of a flat quad around its object's origin; setting
 * isChange puts the work off to the next update, so several changes cost one resize.
 */
#include "presentation/effects/quad_size.h"

#include "engine/base/numbers.h"
#include "engine/reflect/type.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"

namespace kavrix {

void quadSize::Update() {
    if (std::exchange(isChange, false)) resize();
}

void quadSize::resize() {
    // Whole numbers throughout: a height of 1085 gives 108 pixels a unit, and a width of 216 then
    // puts x at 1, for a quad two units wide.
    const int pixelsPerUnit = TruncateToInt(screenHeight) / 10;
    const auto filter = GetComponent<MeshFilter>();
    if (!filter || pixelsPerUnit <= 0) return;
    const auto [x, y] = Vector2{width, height} / static_cast<float>(pixelsPerUnit) / 2;
    // Only the corners are replaced, so their order has to suit the triangles the mesh already
    // has.
    filter->mesh()->SetVertices({{-x, -y, 0}, {x, y, 0}, {x, -y, 0}, {-x, y, 0}});
}

void quadSize::Describe(Type<quadSize>& type) {
    type.Extends<Behaviour>()
        .Method("resize", &quadSize::resize)
        .Field("width", &quadSize::width, Stored | Script)
        .Field("height", &quadSize::height, Stored | Script)
        .Field("screenHeight", &quadSize::screenHeight, Stored | Script)
        .Field("isChange", &quadSize::isChange, Stored | Script);
}

}  // namespace kavrix
