/*
 * Gives the path finders their common ground: it reads single tiles, tests straight lines, packs
 * the engine's fields into a TileGrid, and turns finished search fronts into a list of tiles. A
 * derived engine calls Grid when it starts or resumes a search, and BuildPath once the search has
 * met its end. The searches defined here do no work; the derived engines override them.
 */
#include "world/pathfinding/path_find_engine.h"

#include <limits>
#include <stdexcept>

#include "engine/base/math.h"
#include "engine/reflect/type.h"
#include "world/pathfinding/line_of_sight.h"
#include "world/pathfinding/search_front.h"

namespace kavrix {

// The searches look their answers up here when they return, so numbers that the scripts have
// changed are the ones handed out.
PathFindEngine::PathFindState& PathFindEngine::PathFindState::Current() { return PerRun<PathFindState>(); }

int PathFindEngine::FindPath(int, int, int, int, std::uint8_t, TilePath& tile_path) {
    tile_path = nullptr;
    return 0;
}

void PathFindEngine::FindPathAsync(int, int, int, int, std::uint8_t, FindPathAsyncCallback) {}

int PathFindEngine::GetSqrDist(int X, int Y) const {
    // The sum is made in 64 bits and only then cut down: 50,000 by 0 gives 2,500,000,000, which
    // becomes 2,147,483,647.
    return static_cast<int>(std::min<std::int64_t>(SquaredDistance(X, Y), std::numeric_limits<int>::max()));
}

int PathFindEngine::TileByte(std::int64_t x, std::int64_t y) const {
    // Only the whole index is checked, not the column: with a blockWidth of 10, x = 12 and y = 0
    // reads index 12, which is column 2 of row 1.
    const std::int64_t index = x + y * blockWidth;
    if (!blockData || index < 0 || index >= std::ssize(*blockData)) return -1;
    return (*blockData)[static_cast<std::size_t>(index)];
}

bool PathFindEngine::CheckLine(const Vector3& sPoint, const Vector3& ePoint) const {
    // The walk divides positions by ICON_SIZE, so a 0 has to be stopped here.
    if (!blockData || blockWidth <= 0 || blockHeight <= 0 || ICON_SIZE <= 0) {
        throw std::logic_error("CheckLine needs blockData, and blockWidth, blockHeight and ICON_SIZE above 0");
    }
    // The whole byte is compared. A tile with the map wall and near-wall flags, 1 + 4 = 5, does
    // not stop the line, though it blocks a search whose flags include 1. A missing tile reads as
    // -1 and does not stop it either.
    return IsLineClear(sPoint, ePoint, {blockWidth, blockHeight, ICON_SIZE},
                       [this](std::int64_t x, std::int64_t y) { return TileByte(x, y) == GameDef::ICON_FLAG_MAPWALL; });
}

TileGrid PathFindEngine::Grid(std::uint8_t mapDoorFlag) const {
    // The view borrows the bytes of blockData; without them it is empty and every tile counts as
    // blocked. The mask drops bits that are no wall: with the default 243, a mapDoorFlag of 21 (1
    // + 4 + 16) becomes 17, so near-wall tiles stay walkable.
    return {.tiles = blockData ? ByteView(*blockData) : ByteView(),
            .width = blockWidth,
            .height = blockHeight,
            .blockingBits = mapDoorFlag & ICON_MASK_WALL,
            .nearWallBits = ICON_FLAG_NEARMAPWALL};
}

// Each front given must have reached `last`, since the path is read from its parent links.
PathFindEngine::TilePath PathFindEngine::BuildPath(int last, const SearchFront& startSide,
                                                   const SearchFront* goalSide) {
    auto path = std::make_shared<TilePath::element_type>();
    path->reserve(startSide.Depth(last) + 1 + (goalSide ? goalSide->Depth(last) : 0));
    const auto append = [&](std::uint8_t mode, int idx) { path->push_back(std::make_shared<PathTileData>(mode, idx)); };

    append(PathTileData::kGoal, last);
    startSide.ForEachAncestor(last, [&](int tile) { append(PathTileData::kStartSide, tile); });
    // Ancestors come from `last` back to the origin, so 9, 8, 7 is turned into 7, 8, 9. This must
    // happen before the goal side is added, whose ancestors, say 10 and 11, already run in walking
    // order.
    std::ranges::reverse(*path);
    if (goalSide) goalSide->ForEachAncestor(last, [&](int tile) { append(PathTileData::kGoalSide, tile); });
    return path;
}

void PathFindEngine::PathFindState::Describe(Type<PathFindState>& type) {
    type.RunField("Success", &PathFindState::Success)
        .RunField("BlockDataNull", &PathFindState::BlockDataNull)
        .RunField("StartBlock", &PathFindState::StartBlock)
        .RunField("GoalBlock", &PathFindState::GoalBlock)
        .RunField("StartPositionOutOfRange", &PathFindState::StartPositionOutOfRange)
        .RunField("GoalPositionOutOfRange", &PathFindState::GoalPositionOutOfRange)
        .RunField("NoPath", &PathFindState::NoPath)
        .RunField("Infinite", &PathFindState::Infinite)
        .RunField("Break", &PathFindState::Break)
        .RunField("DataFail", &PathFindState::DataFail);
}

void PathFindEngine::PathTileData::Describe(Type<PathTileData>& type) {
    type.Extends<Object>()
        .Constructor<std::uint8_t, int>()
        .Field("mode", &PathTileData::mode, Script)
        .Field("idx", &PathTileData::idx, Script);
}

void PathFindEngine::Describe(Type<PathFindEngine>& type) {
    type.Extends<Object>()
        .Field("blockWidth", &PathFindEngine::blockWidth, Script)
        .Field("blockHeight", &PathFindEngine::blockHeight, Script)
        .Field("blockData", &PathFindEngine::blockData, Script)
        .Field("ICON_SIZE", &PathFindEngine::ICON_SIZE, Script)
        .Field("ICON_FLAG_NEARMAPWALL", &PathFindEngine::ICON_FLAG_NEARMAPWALL, Script)
        .Field("ICON_MASK_WALL", &PathFindEngine::ICON_MASK_WALL, Script)
        .Property(
            "getWeightFunc",
            [](const PathFindEngine&) -> GetWeightFunc { throw std::logic_error("getWeightFunc can only be written"); },
            [](PathFindEngine& engine, GetWeightFunc function) { engine._getWeightFunc = std::move(function); })
        .Method("FindPath", &PathFindEngine::FindPath)
        .Method("FindPathAsync", &PathFindEngine::FindPathAsync)
        .Method("CancelFindPathAsync", &PathFindEngine::CancelFindPathAsync)
        .Method("Update", &PathFindEngine::Update)
        .Method("GetSqrDist", &PathFindEngine::GetSqrDist)
        .Method("GetWeight", &PathFindEngine::GetWeight)
        .Method("IsTileWallBlock", &PathFindEngine::IsTileWallBlock)
        .Method("CheckLine", &PathFindEngine::CheckLine);
}

}  // namespace kavrix
