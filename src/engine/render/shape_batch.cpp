/*
 * Builds boxes, circles and spheres from two primitives, a line and a quad, which append coloured
 * vertices to the batch's two geometries until Draw submits both. Gizmo::DrawAll refills one
 * batch, held by PerRun beside the default material, from the gizmos in the census and draws it.
 */
#include "engine/render/shape_batch.h"

#include "engine/base/engine_log.h"
#include "engine/render/graphics.h"
#include "engine/render/material.h"
#include "engine/render/shader.h"

namespace kavrix {
namespace {

// Must be a multiple of 4: Sphere walks half of it in steps of two and has to land exactly on the
// lower pole.
constexpr int kCircleSteps = 24;

struct Shared {
    std::shared_ptr<Material> material = Material::Create(Shader::kLines);
    ShapeBatch gizmos;
};

// Bit 0, 1 and 2 of `corner` choose the upper side of x, y and z.
Vector3 CornerOf(Vector3 center, Vector3 size, int corner) {
    // Corner 5 has bits 1 and 4, so it lies on the upper side of x and z and the lower side of y.
    const auto side = [corner](int bit) { return corner & bit ? 0.5f : -0.5f; };
    return center + Vector3::Scale(size, {side(1), side(2), side(4)});
}

Vector2 OnCircle(int step) {
    const float angle = 2 * Mathf::PI * step / kCircleSteps;
    return {std::cos(angle), std::sin(angle)};
}

}  // namespace

void ShapeBatch::Line(Vector3 from, Vector3 to, Color color) {
    _lines.AddLine({from, ToColor32(color)}, {to, ToColor32(color)});
}

void ShapeBatch::Quad(Vector3 a, Vector3 b, Vector3 c, Vector3 d, Color color) {
    const Color32 bytes = ToColor32(color);
    _quads.AddQuad({a, bytes}, {b, bytes}, {c, bytes}, {d, bytes});
}

void ShapeBatch::WireBox(Vector3 center, Vector3 size, Color color) {
    for (int corner = 0; corner < 8; ++corner) {
        for (int axis : {1, 2, 4}) {
            // An edge is drawn only from its lower end, which leaves 12 of the 24 pairs and no
            // edge twice.
            if (!(corner & axis)) Line(CornerOf(center, size, corner), CornerOf(center, size, corner | axis), color);
        }
    }
}

void ShapeBatch::Box(Vector3 center, Vector3 size, Color color) {
    // Corner numbers as CornerOf reads them. Seen from outside, each face runs round in the same
    // sense; keep that when changing a row.
    constexpr int kFaces[6][4] = {{0, 2, 3, 1}, {5, 7, 6, 4}, {4, 6, 2, 0}, {1, 3, 7, 5}, {2, 6, 7, 3}, {4, 0, 1, 5}};
    for (const auto& face : kFaces) {
        const auto at = [&](int i) { return CornerOf(center, size, face[i]); };
        Quad(at(0), at(1), at(2), at(3), color);
    }
}

void ShapeBatch::WireSphere(Vector3 center, float radius, Color color) {
    for (int step = 0; step < kCircleSteps; ++step) {
        const Vector2 a = OnCircle(step) * radius;
        // The last step reaches the full turn and closes the circle.
        const Vector2 b = OnCircle(step + 1) * radius;
        Line(center + Vector3{a.x, a.y, 0}, center + Vector3{b.x, b.y, 0}, color);
        Line(center + Vector3{a.x, 0, a.y}, center + Vector3{b.x, 0, b.y}, color);
        Line(center + Vector3{0, a.x, a.y}, center + Vector3{0, b.x, b.y}, color);
    }
}

void ShapeBatch::Sphere(Vector3 center, float radius, Color color) {
    const auto at = [&](int around, int down) {
        // `down` goes from pole to pole: its sine is the ring's radius and its cosine the height.
        // At the poles the radius is 0, so those quads shrink to triangles.
        const Vector2 ring = OnCircle(around) * OnCircle(down).y;
        return center + Vector3{ring.x, OnCircle(down).x, ring.y} * radius;
    };
    for (int down = 0; down < kCircleSteps / 2; down += 2) {
        for (int around = 0; around < kCircleSteps; around += 2) {
            Quad(at(around, down + 2), at(around, down), at(around + 2, down), at(around + 2, down + 2), color);
        }
    }
}

void ShapeBatch::Clear() {
    _lines.Clear();
    _quads.Clear();
}

void ShapeBatch::Draw(const Material* material) const {
    if (!material) material = PerRun<Shared>().material.get();
    Graphics::Draw(_quads, _quads.all(), *material, {.pass = 0});
    Graphics::Draw(_lines, _lines.all(), *material, {.pass = 0});
}

void Gizmo::DrawAll() {
    ShapeBatch& batch = PerRun<Shared>().gizmos;
    // The batch outlives the call, so the shapes of the previous one must go first.
    batch.Clear();
    // By index: a gizmo may make or end others.
    const auto& all = Census<Gizmo>::All();
    for (std::size_t i = 0; i < all.size(); ++i) Guarded("Gizmo", [&] { all[i]->_draw(batch); });
    batch.Draw();
}

}  // namespace kavrix
