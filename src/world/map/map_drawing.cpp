/*
 * Turns tile sizes and positions into level shapes, and finds the ground with a downward ray.
 * Two-dimensional vectors stand for world x and z, so their y ends up in z. Fill and frame share
 * one corner order, which goes around the rectangle.
 */
#include "world/map/map_drawing.h"

#include "engine/physics/physics.h"
#include "engine/render/shape_batch.h"

namespace kavrix {
namespace {

constexpr float kProbeHeight = 10000;

std::array<Vector3, 4> CornersOf(Vector3 center, Vector2 size) {
    const Vector3 x{size.x / 2, 0, 0}, z{0, 0, size.y / 2};
    return {center - x - z, center - x + z, center + x + z, center + x - z};
}

}  // namespace

std::optional<float> GroundHeightAt(Vector2 place, int layerMask) {
    // The ray starts 10000 up and is 10000 long, so it ends at height 0.
    const auto hit = Physics::Raycast({AtHeight(place, kProbeHeight), Vector3::down()}, kProbeHeight, layerMask);
    return hit ? std::optional(hit->point.y) : std::nullopt;
}

Vector2 TileCenter(int x, int y, int tileSize) {
    // Both divisions are whole: tile 3 of size 5 gives 15 + 2 = 17. The 64-bit tile number keeps
    // the product from overflowing.
    const auto along = [&](std::int64_t tile) { return static_cast<float>(tile * tileSize + tileSize / 2); };
    return {along(x), along(y)};
}

void DrawFlatQuad(ShapeBatch& shapes, Vector3 center, Vector2 size, Color color) {
    const auto [a, b, c, d] = CornersOf(center, size);
    shapes.Quad(a, b, c, d, color);
}

void DrawFlatFrame(ShapeBatch& shapes, Vector3 center, Vector2 size, Color color) {
    const auto corners = CornersOf(center, size);
    for (std::size_t i = 0; i < corners.size(); ++i) shapes.Line(corners[i], corners[(i + 1) % corners.size()], color);
}

void DrawGrid(ShapeBatch& shapes, GridSize grid, float height, Color lineColor) {
    const auto at = [&](int tile) { return static_cast<float>(tile) * static_cast<float>(grid.tileSize); };
    const Vector2 size{at(grid.columns), at(grid.rows)};
    DrawFlatFrame(shapes, {std::trunc(size.x / 2), height, std::trunc(size.y / 2)}, size, Color::white());
    // With 5 columns this draws a line at 2 but not at 4, next to the border.
    for (int i = 2; i + 1 < grid.columns; i += 2) shapes.Line({at(i), height, 0}, {at(i), height, size.y}, lineColor);
    for (int i = 2; i + 1 < grid.rows; i += 2) shapes.Line({0, height, at(i)}, {size.x, height, at(i)}, lineColor);
}

}  // namespace kavrix
