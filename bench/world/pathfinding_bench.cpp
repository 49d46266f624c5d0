/*
 * Checks and times three kinds of tile search on a map of walled rooms. For each kind, Measure
 * first compares the paths with those of PlainPathSearch, because the speed of a search that finds
 * another path says nothing, then sets limits on its time and its allocations. All kinds reach
 * Measure as the same function type, so the incremental search is driven to its end inside its
 * wrapper.
 */
#include <random>

#include "support/bench.h"
#include "support/game/plain_path_search.h"
#include "world/pathfinding/path_find_engine_astar.h"
#include "world/pathfinding/path_find_engine_astar_async.h"

namespace kavrix {
namespace {

using test::PathQuery;
using test::SearchKind;

constexpr int kSide = 512;
constexpr int kRoom = 32;

// Rooms with a doorway at a random place in each wall, and the tiles beside the walls marked as such.
void SetRooms(PathFindEngine& engine) {
    engine.blockWidth = engine.blockHeight = kSide;
    engine.blockData = std::make_shared<Bytes>(kSide * kSide);
    // Tiles are stored row by row: (10, 2) is at 10 + 2 * 512 = 1034. The flags are combined, so
    // that a tile beside one wall and on another carries both.
    const auto mark = [&](int x, int y, int across) {
        (*engine.blockData)[static_cast<std::size_t>(x + y * kSide)] |=
            across == 0 ? GameDef::ICON_FLAG_MAPWALL : GameDef::ICON_FLAG_NEARMAPWALL;
    };
    // The fixed seed gives the same rooms in each run, and for both engines.
    std::mt19937 random(3);
    // The remainder is 0 to 21, so a doorway starts at 3 to 24. Its five tiles end at 28 at most,
    // inside the room's 0 to 31.
    const auto doorway = [&] { return static_cast<int>(3 + random() % (kRoom - 10)); };
    for (int wall = kRoom; wall < kSide; wall += kRoom) {
        for (int room = 0; room < kSide; room += kRoom) {
            const int first = doorway(), second = doorway();
            for (int along = 0; along < kRoom; ++along) {
                for (int across = -1; across <= 1; ++across) {
                    // The first doorway is in the wall along y, the second in the wall along x.
                    // The gap goes through all three strips, so that its tiles do not get the mark
                    // for being near this wall either.
                    if (along < first || along > first + 4) mark(wall + across, room + along, across);
                    if (along < second || along > second + 4) mark(room + along, wall + across, across);
                }
            }
        }
    }
}

constexpr PathQuery kQueries[] = {{10, 10, 500, 490}, {495, 20, 15, 470}, {250, 8, 270, 500}, {8, 300, 430, 200}};

using Search = std::function<PathFindEngine::TilePath(const PathQuery&)>;

void Measure(bench::Report& report, const std::string& name, SearchKind kind, const PathFindEngine& map,
             const Search& search) {
    double beyondResult = 0;
    for (const PathQuery& query : kQueries) {
        const auto path = search(query);
        if (!path || test::FoundPath::Of(0, path).tiles != PlainPathSearch(kind, map, query).tiles) {
            return report.Fail(name, "the path is missing, or differs from the plain version's");
        }
        // The result is a shared list, its storage and its tiles.
        const auto allocations = static_cast<double>(bench::CountAllocations([&] { search(query); }));
        // A path of 40 tiles may make 42 allocations; only those above that add to the figure.
        beyondResult += allocations - static_cast<double>(2 + path->size());
    }
    report.Ratio(
        name + " against hash maps", 1.0 / 3,
        [&] {
            for (const PathQuery& query : kQueries) bench::Keep(search(query));
        },
        [&] {
            for (const PathQuery& query : kQueries) bench::Keep(PlainPathSearch(kind, map, query));
        });
    report.Figure(name + ", allocations beyond the result", beyondResult, 0);
}

const bench::Case kTileSearches("world/pathfinding", [](bench::Report& report) {
    PathFindEngine_AStar direct;
    SetRooms(direct);
    const Search searchDirectly = [&](const PathQuery& q) {
        PathFindEngine::TilePath path;
        direct.FindPath(q.startX, q.startY, q.goalX, q.goalY, q.mapDoorFlag, path);
        return path;
    };
    Measure(report, "bidirectional tile search", SearchKind::Bidirectional, direct, searchDirectly);
    // The search holds the engine by reference, so the switch reaches it without a new wrapper or
    // map.
    direct.useBidirectional = false;
    Measure(report, "plain tile search", SearchKind::Plain, direct, searchDirectly);

    PathFindEngine_AStarAsync incremental;
    SetRooms(incremental);
    Measure(report, "incremental tile search", SearchKind::Incremental, incremental, [&](const PathQuery& q) {
        // Empty means still searching. A finished search without a path sets it to a null path,
        // which Measure then reports.
        std::optional<PathFindEngine::TilePath> found;
        incremental.FindPathAsync(q.startX, q.startY, q.goalX, q.goalY, q.mapDoorFlag,
                                  [&](int, PathFindEngine::TilePath path, float, int) { found = std::move(path); });
        while (!found) incremental.Update(500);
        return *found;
    });
});

}  // namespace
}  // namespace kavrix
