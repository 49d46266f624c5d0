/*
 * Edits, resizes, queries and draws a grid of tile codes kept row by row in one vector. The sides
 * and the vector are separate fields that can disagree, as they do before the first
 * CheckLayerSize, so tile lookups go through Holds, which tests against the vector's real length.
 * OnDrawGizmosSelected applies a pending resize first, then DrawTileGizmos adds the grid, the
 * coloured tiles and the map-maker objects. Object footprints appear only for NPC ids already in
 * the shared npcDatas table.
 */
#include "world/map/tile_layer.h"

#include <algorithm>

#include "content/design/design_rows.h"
#include "engine/base/format.h"
#include "engine/physics/physics.h"
#include "engine/reflect/type.h"
#include "engine/render/material.h"
#include "world/map/map_drawing.h"
#include "world/map/mpm_objects.h"

namespace kavrix {
namespace {

// Bounds each side so that a tile count, at most 4096 x 4096 = 16,777,216, fits an int. It also
// caps the wall search and the drawn grid.
constexpr int kLongestSide = 4096;
// Follows the colour table, so a door added there widens both the modes that CodeOf accepts and
// the codes that ColorOf paints.
constexpr int kDoors = kDoorColors.size();
constexpr float kTile = TileLayer::ICON_SIZE;
constexpr float kMarkSide = 8;
constexpr float kMarkLift = 30;
constexpr Color kNearWallColor{0, 0.8f, 0, 1};
constexpr Color kObjectColor{0.2f, 0.9f, 0.9f, 1};
constexpr Color kFootprintColor{0.2f, 0.4f, 1, 0.4f};

struct Footprints {
    TileLayer::NpcTable npcDatas;
};

// Mode 3 gives code 4, while 0 or 7 gives 1, the plain wall.
int CodeOf(int doorMode) { return TileLayer::kWall + (doorMode >= 1 && doorMode <= kDoors ? doorMode : 0); }

std::size_t TileCount(int width, int height) {
    if (width < 1 || height < 1 || width > kLongestSide || height > kLongestSide) {
        throw std::out_of_range(Format("a tile layer cannot be {0} x {1} tiles", width, height));
    }
    return width * height;
}

// The middle of a run of tiles around a coordinate: a tile's centre, or for an even run the nearest line.
float MiddleOfRun(float coordinate, int tiles) {
    // With tiles of 10, coordinate 27 gives 25 for a run of one and 30 for a run of two. Because
    // floor rounds down below zero too, -3 gives -5, the centre of the tile from -10 to 0.
    return (tiles % 2 == 0 ? std::floor(coordinate / kTile + 0.5f) : std::floor(coordinate / kTile) + 0.5f) * kTile;
}

// Each axis is centred by its own run, so a 2 x 1 footprint sits on a line in x and on a tile
// centre in z. Where no ground is found, the mark goes to height 0 without the lift.
Vector3 ObjectMarkAt(Vector3 position, int tilesX, int tilesZ) {
    const Vector2 place{MiddleOfRun(position.x, tilesX), MiddleOfRun(position.z, tilesZ)};
    const auto ground = GroundHeightAt(place, Physics::AllLayers);
    return AtHeight(place, ground ? *ground + kMarkLift : 0);
}

void DrawObject(ShapeBatch& shapes, const MPMBaseObj& object) {
    const Vector3 position = object.transform().position();
    shapes.Box(ObjectMarkAt(position, 1, 1), {kMarkSide, 0.2f, kMarkSide}, kObjectColor);

    const auto found = TileLayer::npcDatas().find(object.placedNpcID());
    if (object.placedNpcID() == 0 || found == TileLayer::npcDatas().end() || !found->second) return;
    const int tilesX = found->second->cantStandWidth, tilesZ = found->second->cantStandLength;
    if (tilesX < 1 || tilesZ < 1) return;
    DrawFlatQuad(shapes, ObjectMarkAt(position, tilesX, tilesZ), {tilesX * kTile, tilesZ * kTile}, kFootprintColor);
}

void DrawObjects(ShapeBatch& shapes) {
    const auto container = FindObjectOfType<MPMContainer>();
    if (!container) return;
    for (const auto& child : container->gameObject().children()) {
        if (const auto* object = child->FindComponent<MPMBaseObj>()) DrawObject(shapes, *object);
    }
}

}  // namespace

TileLayer::NpcTable& TileLayer::npcDatas() { return PerRun<Footprints>().npcDatas; }

bool TileLayer::Holds(std::int64_t x, std::int64_t y) const {
    // The 64-bit arguments keep y * width from overflowing. The last test covers a vector shorter
    // than the sides promise; while it is empty, no tile is held.
    return x >= 0 && x < width && y >= 0 && y < height && x + y * width < std::ssize(tileDatas);
}

std::size_t TileLayer::IndexOf(int x, int y) const {
    if (!Holds(x, y)) throw std::out_of_range(Format("the tile layer holds no tile ({0}, {1})", x, y));
    return x + static_cast<std::size_t>(y) * width;
}

void TileLayer::SetTileData(int x, int y, int doorMode) { tileDatas[IndexOf(x, y)] = CodeOf(doorMode); }

void TileLayer::ResetTileData(int x, int y, int doorMode) {
    int& code = tileDatas[IndexOf(x, y)];
    // Mode 2 clears a tile of code 3 and leaves a wall or another door as it is.
    if (code == CodeOf(doorMode)) code = kEmpty;
}

bool TileLayer::IsTileNearWallBlock(int x, int y) const {
    // A distance of 0 or less leaves no neighbours, so the answer is false. Distance 1 at tile (0,
    // 0) looks at (1, 0), (0, 1) and (1, 1). Doors do not count, because IsWall matches the plain
    // wall code alone.
    const std::int64_t reach = std::min(nearBlockDist, kLongestSide);
    const auto first = [&](int tile) { return std::max<std::int64_t>(tile - reach, 0); };
    for (auto row = first(y); row <= y + reach && row < height; ++row) {
        for (auto column = first(x); column <= x + reach && column < width; ++column) {
            if ((column != x || row != y) && IsWall(column, row)) return true;
        }
    }
    return false;
}

bool TileLayer::CheckLine(const Vector3& sPoint, const Vector3& ePoint) const {
    // IsWall answers false for a tile that the vector lacks, so a short grid would pass for open
    // ground; it is refused instead.
    if (tileDatas.size() < TileCount(width, height)) throw std::logic_error("CheckLine needs a whole grid");
    return IsLineClear(sPoint, ePoint, {width, height, ICON_SIZE},
                       [this](std::int64_t x, std::int64_t y) { return IsWall(x, y); });
}

void TileLayer::CheckLayerSize() {
    // Pads a missing or short vector with zeros, the empty code, and never shortens it. TileCount
    // also rejects sides below 1, which the divisions below rely on.
    tileDatas.resize(std::max(tileDatas.size(), TileCount(width, height)));
    if (width == modifiedWidth && height == modifiedHeight) return;

    std::vector<int> resized(TileCount(modifiedWidth, modifiedHeight));
    // Scaling needs both sides to keep or gain length. Otherwise the factors stay 1, and tiles
    // keep their coordinates or fall off the new edge. Growing from 10 to 25 gives factor 2: old
    // column 2 fills columns 4 and 5, and columns 20 to 24 stay empty.
    const bool scaling = resizeBlock && modifiedWidth >= width && modifiedHeight >= height;
    const int factorX = scaling ? modifiedWidth / width : 1;
    const int factorY = scaling ? modifiedHeight / height : 1;
    for (int y = 0; y < std::min(modifiedHeight, height * factorY); ++y) {
        for (int x = 0; x < std::min(modifiedWidth, width * factorX); ++x) {
            resized[x + y * modifiedWidth] = IsTileWallBlock(x / factorX, y / factorY);
        }
    }
    // The fields change only now, because the loop above reads the old grid through the old width.
    tileDatas = std::move(resized);
    width = modifiedWidth;
    height = modifiedHeight;
    layerSize = {static_cast<float>(width), static_cast<float>(height)};
}

void TileLayer::OnDrawGizmosSelected(ShapeBatch& shapes) {
    // The flag drops before the call, so a size that CheckLayerSize rejects throws once and not at
    // each draw. Scaling applies to one resize and must be asked for again.
    if (std::exchange(needCheckSize, false)) {
        CheckLayerSize();
        resizeBlock = false;
    }
    DrawTileGizmos(shapes, true, true, true);
}

void TileLayer::DrawTileGizmos(ShapeBatch& shapes, bool showOutLine, bool showBlock, bool showObj) {
    // A count of -2 skips two calls and draws on the third.
    if (iDrawCount < 0) {
        ++iDrawCount;
        return;
    }
    const GridSize grid{std::min(width, kLongestSide), std::min(height, kLongestSide), ICON_SIZE};
    if (showOutLine) DrawGrid(shapes, grid, static_cast<float>(level), Color::gray());
    if (showBlock) DrawBlocks(shapes);
    if (showObj) DrawObjects(shapes);
}

std::optional<Color> TileLayer::ColorOf(int x, int y) const {
    const int code = IsTileWallBlock(x, y);
    if (code == kWall) return kWallColor;
    // Code 2 takes the first door colour.
    if (code > kWall && code <= kWall + kDoors) return kDoorColors[code - kWall - 1];
    if (showNearBlock && IsTileNearWallBlock(x, y)) return kNearWallColor;
    return std::nullopt;
}

void TileLayer::DrawBlocks(ShapeBatch& shapes) const {
    // Holds bounds both loops, so a vector that ends early is drawn as far as it goes and ColorOf
    // meets no missing tile.
    for (int y = 0; Holds(0, y); ++y) {
        for (int x = 0; Holds(x, y); ++x) {
            const auto color = ColorOf(x, y);
            if (!color) continue;
            const Vector2 place = TileCenter(x, y, ICON_SIZE);
            const float ground = GroundHeightAt(place, Physics::AllLayers).value_or(0);
            DrawFlatQuad(shapes, AtHeight(place, ground + kMarkLift), {kMarkSide, kMarkSide}, *color);
        }
    }
}

void TileLayer::PaletteEntry::Describe(Type<PaletteEntry>& type) {
    type.NativeOnly()
        .Field("size", &PaletteEntry::size, Stored)
        .Field("name", &PaletteEntry::name, Stored)
        .Field("mat", &PaletteEntry::mat, Stored)
        .Field("tileSize", &PaletteEntry::tileSize, Stored)
        .Field("offset", &PaletteEntry::offset, Stored)
        .Field("boxCollider", &PaletteEntry::boxCollider, Stored)
        .Field("trigger", &PaletteEntry::trigger, Stored)
        .Field("makeObject", &PaletteEntry::makeObject, Stored);
}

void TileLayer::Describe(Type<TileLayer>& type) {
    type.Extends<EditingBehaviour>()
        .NativeOnly()
        .Field("width", &TileLayer::width, Stored)
        .Field("height", &TileLayer::height, Stored)
        .Field("layerSize", &TileLayer::layerSize, Stored)
        .Field("tileDatas", &TileLayer::tileDatas, Stored)
        .Field("needCheckSize", &TileLayer::needCheckSize, Stored)
        .Field("modifiedWidth", &TileLayer::modifiedWidth, Stored)
        .Field("modifiedHeight", &TileLayer::modifiedHeight, Stored)
        .Field("resizeBlock", &TileLayer::resizeBlock, Stored)
        .Field("level", &TileLayer::level, Stored)
        .Field("nearBlockDist", &TileLayer::nearBlockDist, Stored)
        .Field("showNearBlock", &TileLayer::showNearBlock, Stored)
        .Field("iDrawCount", &TileLayer::iDrawCount, Stored)
        .Field("mat", &TileLayer::mat, Stored)
        .Field("tileSize", &TileLayer::tileSize, Stored)
        .Field("offset", &TileLayer::offset, Stored)
        .Field("boxCollider", &TileLayer::boxCollider, Stored)
        .Field("trigger", &TileLayer::trigger, Stored)
        .Field("makeObject", &TileLayer::makeObject, Stored)
        .Field("useTemplate", &TileLayer::useTemplate, Stored)
        .Field("showProperties", &TileLayer::showProperties, Stored)
        .Field("showTemplate", &TileLayer::showTemplate, Stored)
        .Field("palette", &TileLayer::palette, Stored)
        .Field("chosenEntry", &TileLayer::chosenEntry, Stored)
        .Field("tiles", &TileLayer::tiles, Stored)
        .Field("objects", &TileLayer::objects, Stored);
}

}  // namespace kavrix
