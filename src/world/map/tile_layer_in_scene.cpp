/*
 * Keeps a copy of one stage's tile bytes and draws them over the rendered scene as coloured
 * markers. InitTileLayer must come first: it replaces the grid and drops the path and ground
 * heights that were indexed by the old one. The update methods then change the path, player, doors
 * and server positions separately, and OnPostRender rebuilds the shapes from that state each time.
 * The grid is drawn whole, but tile markers only in a window around the player.
 */
#include "world/map/tile_layer_in_scene.h"

#include <algorithm>

#include "engine/assets/resources.h"
#include "engine/base/format.h"
#include "engine/base/numbers.h"
#include "engine/reflect/type.h"
#include "engine/render/living.h"
#include "engine/render/material.h"
#include "world/ground_layer.h"
#include "world/map/map_drawing.h"

namespace kavrix {
namespace {

constexpr float kLift = 2;  // keeps lines clear of the ground
constexpr int kTilesAroundPlayer = 10;
// Markers are tall and mostly sunk, so that they still meet the ground on a slope.
constexpr float kMarkerHeight = 100;
// A marker's centre lies 45 below the tile's ground height and its half height is 50, so its top
// stands 5 above.
constexpr float kMarkerSink = 45;
constexpr Vector2 kServerObjectSize{5, 5};

constexpr std::pair<int, Color> kPathColors[] = {
    {1, Color::blue()}, {2, Color::green()}, {3, Color::yellow()}, {5, Color::black()}};

// The corners are listed in order round the box, so each side joins one corner to the next and the
// last side closes the ring.
void DrawBoxWithoutBottom(ShapeBatch& shapes, Vector3 center, Vector3 size, Color color) {
    const Vector3 x{size.x / 2, 0, 0}, y{0, size.y / 2, 0}, z{0, 0, size.z / 2};
    const Vector3 around[] = {center - x - z, center + x - z, center + x + z, center - x + z};
    for (int i = 0; i < 4; ++i) {
        const Vector3 left = around[i], right = around[(i + 1) % 4];
        shapes.Quad(left - y, left + y, right + y, right - y, color);
    }
    DrawFlatQuad(shapes, center + y, size.xz(), color);
}

// The first tile shown, and the one after the last.
std::pair<int, int> WindowAround(std::int64_t tile, int count) {
    // For 50 tiles, a player on tile 3 gives 0 to 13 and one on tile 45 gives 35 to 50. Far
    // outside the map both ends clamp to the same edge, and the window is empty.
    const auto limit = [&](std::int64_t edge) { return static_cast<int>(std::clamp<std::int64_t>(edge, 0, count)); };
    return {limit(tile - kTilesAroundPlayer), limit(tile + kTilesAroundPlayer)};
}

}  // namespace

void TileLayerInScene::InitTileLayer(int stageID, int width, int height, int block_size, const Bytes& blockDatas,
                                     bool checkCollidePosY, std::uint8_t mapDoorFlag) {
    // This comes before the checks, so new bytes for the stage already held are ignored. The id is
    // stored only after the checks, so a rejected stage can be tried again.
    if (stageID == _stageID) return;
    if (width < 1 || height < 1 || block_size < 1 || std::ssize(blockDatas) < std::int64_t{width} * height) {
        throw std::invalid_argument(Format("{0} bytes make no grid of {1} x {2} tiles of size {3}", blockDatas.size(),
                                           width, height, block_size));
    }
    _stageID = stageID;
    _width = width;
    _height = height;
    _block_size = block_size;
    _blockDatas = blockDatas;
    _pilotDatas.clear();
    _tilePosY.clear();
    // Needs the new sides and block size, and an empty height list, since it appends.
    if (checkCollidePosY) CheckCollideTilePosY();
    _mapDoorFlag = mapDoorFlag;
}

// Measures the ground once for each tile, so that drawing only looks heights up. The loops run row
// by row to match IndexOf, and a tile without ground counts as height 0 before the lift.
void TileLayerInScene::CheckCollideTilePosY() {
    const int ground = GroundLayerMask();
    for (int y = 0; y < _height; ++y) {
        for (int x = 0; x < _width; ++x) {
            _tilePosY.push_back(GroundHeightAt(TileCenter(x, y, _block_size), ground).value_or(0) + kLift);
        }
    }
}

void TileLayerInScene::UpdatePilotDatas(const PathTiles& pilotDatas) {
    if (pilotDatas.size() < 2) return;
    // Wipes the previous path. Null tiles and indices outside the grid are skipped, and if an
    // index repeats, the later mode wins.
    _pilotDatas.assign(_blockDatas.size(), 0);
    for (const auto& tile : pilotDatas) {
        if (tile && tile->idx >= 0 && tile->idx < std::ssize(_pilotDatas)) _pilotDatas[tile->idx] = tile->mode;
    }
}

// Both steps round toward zero: with blocks of 10, 37.9 gives tile 3, -5 gives 0 and -15 gives -1.
// Callers clamp the result before using it as an index.
int TileLayerInScene::TileAt(float coordinate) const { return TruncateToInt(coordinate) / _block_size; }

void TileLayerInScene::UpdatePlayerPos(Vector3 pos) {
    _PlayerPosY = pos.y + kLift;
    _PlayerTileX = TileAt(pos.x);
    _PlayerTileY = TileAt(pos.z);
}

int TileLayerInScene::IsTileWallBlock(int x, int y) const {
    // The sides are 10 x 10 before any grid arrives, so the range test alone would let an index
    // into an empty list through.
    if (_blockDatas.empty() || x < 0 || x >= _width || y < 0 || y >= _height) {
        throw std::out_of_range(Format("the overlay holds no tile ({0}, {1})", x, y));
    }
    return _blockDatas[IndexOf(x, y)];
}

bool TileLayerInScene::IsTileNearWallBlock(int x, int y) const {
    return IsTileWallBlock(x, y) & GameDef::ICON_FLAG_NEARMAPWALL;
}

void TileLayerInScene::OnPostRender() {
    if (_blockDatas.empty()) return;
    // Loads the material on first use, and again when the held one is no longer living.
    if (!Living(lineMaterial)) lineMaterial = Resources::Load<Material>("TileLayerInSceneMaterial");
    if (!lineMaterial) return;
    // Draw only adds shapes, so without this the last frame's would pile up.
    _shapes.Clear();
    Draw(_shapes);
    _shapes.Draw(lineMaterial.get());
}

void TileLayerInScene::Draw(ShapeBatch& shapes) const {
    if (_blockDatas.empty()) return;
    DrawGrid(shapes, {_width, _height, _block_size}, _PlayerPosY, Color::white());
    const auto [firstX, endX] = WindowAround(_PlayerTileX, _width);
    const auto [firstY, endY] = WindowAround(_PlayerTileY, _height);
    for (int y = firstY; y < endY; ++y) {
        for (int x = firstX; x < endX; ++x) DrawTile(shapes, x, y);
    }
    if (_debugServerObjectPos) DrawServerObjects(shapes);
}

// A tile is a wall or a door only when it has that one flag and no other.
std::optional<TileLayerInScene::Marker> TileLayerInScene::MarkerOf(std::size_t index) const {
    const int flags = _blockDatas[index];
    if (flags == GameDef::ICON_FLAG_MAPWALL) return Marker{kWallColor};
    for (std::size_t door = 0; door < kDoorColors.size(); ++door) {
        // A door is solid while its bit is set in _mapDoorFlag, and a wire box otherwise.
        if (flags == GameDef::ICON_FLAG_MAPDOOR1 << door) return Marker{kDoorColors[door], (flags & _mapDoorFlag) != 0};
    }
    // Path colours come after walls and doors but before the near-wall grey, so a path beside a
    // wall stays visible. A mode that the table lacks falls through to the grey test.
    for (const auto& [mode, color] : kPathColors) {
        if (!_pilotDatas.empty() && _pilotDatas[index] == mode) return Marker{color};
    }
    if (flags & GameDef::ICON_FLAG_NEARMAPWALL) return Marker{Color::gray()};
    return std::nullopt;
}

void TileLayerInScene::DrawTile(ShapeBatch& shapes, int x, int y) const {
    const auto marker = MarkerOf(IndexOf(x, y));
    if (!marker) return;
    const Vector3 center = AtHeight(TileCenter(x, y, _block_size), GroundOf(x, y) - kMarkerSink);
    // Leaves a gap of 1 on each side, so neighbouring markers stay apart: a block of 10 gets a
    // marker of 8.
    const auto side = static_cast<float>(_block_size - 2);
    if (marker->solid) {
        DrawBoxWithoutBottom(shapes, center, {side, kMarkerHeight, side}, marker->color);
    } else {
        shapes.WireBox(center, {side, kMarkerHeight, side}, marker->color);
    }
}

void TileLayerInScene::DrawServerObjects(ShapeBatch& shapes) const {
    for (const Vector3& position : *_debugServerObjectPos) {
        // Clamping only picks the tile that lends its height. An object outside the map is still
        // drawn at its own x and z.
        const int x = std::clamp(TileAt(position.x), 0, _width - 1);
        const int y = std::clamp(TileAt(position.z), 0, _height - 1);
        DrawFlatFrame(shapes, AtHeight(position.xz(), GroundOf(x, y)), kServerObjectSize, Color::magenta());
    }
}

void TileLayerInScene::Describe(Type<TileLayerInScene>& type) {
    using Self = TileLayerInScene;
    type.Extends<Behaviour>()
        .Method("InitTileLayer", &Self::InitTileLayer)
        .Method("UpdateMapDoorFlag", &Self::UpdateMapDoorFlag)
        .Method("UpdatePilotDatas", &Self::UpdatePilotDatas)
        .Method("UpdatePlayerPos", &Self::UpdatePlayerPos)
        .Method("UpdateDebugServerObjectPos", &Self::UpdateDebugServerObjectPos)
        .Method("IsTileWallBlock", &Self::IsTileWallBlock)
        .Method("IsTileNearWallBlock", &Self::IsTileNearWallBlock);
}

}  // namespace kavrix
