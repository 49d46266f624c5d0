// What the tile overlay and the editing layers have in common: colours, the grid, and finding the ground.
#pragma once

#include <array>
#include <optional>

#include "engine/base/math.h"
#include "world/pathfinding/line_of_sight.h"

namespace kavrix {

class ShapeBatch;

constexpr Color kWallColor{0.8f, 0, 0, 1};
constexpr std::array<Color, 4> kDoorColors{{{1, 0.64f, 0, 1}, {1, 1, 0, 1}, {0, 0.5f, 0, 1}, {0, 0, 1, 1}}};

// The height of the topmost collider at a world x and z. Nothing below 0 is found.
std::optional<float> GroundHeightAt(Vector2 place, int layerMask);

// In whole world units.
Vector2 TileCenter(int x, int y, int tileSize);
constexpr Vector3 AtHeight(Vector2 place, float height) { return {place.x, height, place.y}; }

// Level rectangles; `size` is along x and z.
void DrawFlatQuad(ShapeBatch& shapes, Vector3 center, Vector2 size, Color color);
void DrawFlatFrame(ShapeBatch& shapes, Vector3 center, Vector2 size, Color color);
// A white border, and every second line between the tiles.
void DrawGrid(ShapeBatch& shapes, GridSize grid, float height, Color lineColor);

}  // namespace kavrix
