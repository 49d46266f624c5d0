/*
 * Checks the tile searches, one that answers at once and one that is stepped, on grids that both
 * engines share. Search hides the difference between them and gives a FoundPath, which is compared
 * with a plain reference search on random grids and with paths worked out by hand. Further tests
 * cover the limit on expansions, senseless sizes, lines of sight and the use from Lua. The engines
 * live as long as the fixture, so a grid stays set until the next SetGrid or Draw.
 */
#include <random>

#include "engine/base/math.h"
#include "support/game/game_test.h"
#include "support/game/plain_path_search.h"
#include "world/pathfinding/path_find_engine_astar.h"
#include "world/pathfinding/path_find_engine_astar_async.h"

namespace kavrix::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Tiles = std::vector<std::pair<int, int>>;

class TileSearches : public GameTest {
protected:
    // Both engines get the same bytes. The size is passed on without being compared with their
    // number, which lets tests set grids that do not add up.
    void SetGrid(int width, int height, Bytes tiles) {
        const auto shared = std::make_shared<Bytes>(std::move(tiles));
        for (PathFindEngine* finder : std::initializer_list<PathFindEngine*>{&direct, &incremental}) {
            finder->blockWidth = width;
            finder->blockHeight = height;
            finder->blockData = shared;
        }
    }
    // '#' is a wall, and a digit is that byte.
    void Draw(const std::vector<std::string>& rows) {
        // The first string is row 0 and gives the width, so there must be at least one row and all
        // must be equally long.
        Bytes tiles;
        for (const std::string& row : rows) {
            for (const char c : row) tiles.push_back(static_cast<std::uint8_t>(c == '#' ? 1 : c == '.' ? 0 : c - '0'));
        }
        SetGrid(static_cast<int>(rows[0].size()), static_cast<int>(rows.size()), tiles);
    }

    FoundPath Search(SearchKind kind, const PathQuery& q) {
        if (kind != SearchKind::Incremental) {
            // The engine is reused between searches, so the mode is set again for each one.
            direct.useBidirectional = kind == SearchKind::Bidirectional;
            PathFindEngine::TilePath path;
            const int result = direct.FindPath(q.startX, q.startY, q.goalX, q.goalY, q.mapDoorFlag, path);
            return FoundPath::Of(result, path);
        }
        std::optional<FoundPath> found;
        incremental.FindPathAsync(
            q.startX, q.startY, q.goalX, q.goalY, q.mapDoorFlag,
            [&](int result, auto path, float, int steps) { found = FoundPath::Of(result, path, steps); });
        while (!found) incremental.Update(17);
        return *found;
    }

    bool Sees(float fromX, float fromZ, float toX, float toZ) {
        return direct.CheckLine({fromX, 0, fromZ}, {toX, 0, toZ});
    }

    PathFindEngine_AStar direct;
    PathFindEngine_AStarAsync incremental;
};

TEST_F(TileSearches, AgreeWithThePlainVersionOnRandomGrids) {
    // The seed is constant, so a failing round comes back with the same grid and query.
    std::mt19937 random(11);
    const auto below = [&](int limit) { return static_cast<int>(random() % static_cast<unsigned>(limit)); };
    std::map<int, int> results;
    for (int round = 0; round < 120; ++round) {
        const int width = 1 + below(40), height = 1 + below(40), density = below(70);
        // Half of the grids or so are one byte short, so their last tile has no data.
        Bytes tiles(static_cast<std::size_t>(width * height - below(2)));
        for (auto& tile : tiles)
            tile = below(100) < density ? std::array<std::uint8_t, 6>{1, 1, 4, 4, 5, 16}[random() % 6] : 0;
        SetGrid(width, height, tiles);
        for (int i = 0; i < 8; ++i) {
            // Starts and goals may lie outside the grid, x of the start from -6 to width + 5. The
            // door flags alternate: 16 & 15 is 0, so tile 16 is open, while 16 & 255 is not and
            // closes it.
            const PathQuery query{below(width + 12) - 6, below(height + 4) - 2, below(width + 4) - 2,
                                  below(height + 12) - 6, static_cast<std::uint8_t>(i % 2 ? 255 : 15)};
            for (const auto kind : {SearchKind::Plain, SearchKind::Bidirectional, SearchKind::Incremental}) {
                const FoundPath found = Search(kind, query);
                ASSERT_EQ(found, PlainPathSearch(kind, direct, query)) << round << " " << i;
                ++results[found.result];
            }
        }
    }
    EXPECT_EQ(results.size(), 4u) << "successes, blocked starts, blocked goals and dead ends must all occur";
}

TEST_F(TileSearches, FindTheHandWorkedPaths) {
    using enum SearchKind;
    // An expected tile is a mode and an index, x + y * width. In a bidirectional path, mode 1
    // marks the tile where the halves meet, with 2 before it and 3 after it; otherwise 1 marks the
    // goal. The plain search cuts past the corner of a single wall, from 0 to 3 in a 2 x 2 grid,
    // where the incremental one goes by way of 2. Two walls that touch let neither diagonal
    // through. A start in a wall or off the grid leads straight to the goal beside it.
    const struct {
        std::vector<std::string> rows;
        SearchKind kind;
        PathQuery query;
        Tiles tiles;
    } cases[] = {
        {{"..."}, Plain, {1, 0, 1, 0}, {{1, 1}}},
        {{"..."}, Bidirectional, {1, 0, 1, 0}, {{1, 1}}},
        {{".."}, Bidirectional, {0, 0, 1, 0}, {{1, 0}, {3, 1}}},
        {{"....."}, Bidirectional, {0, 0, 4, 0}, {{2, 0}, {2, 1}, {1, 2}, {3, 3}, {3, 4}}},
        {{".#", ".."}, Plain, {0, 0, 1, 1}, {{2, 0}, {1, 3}}},
        {{".#", ".."}, Incremental, {0, 0, 1, 1}, {{2, 0}, {2, 2}, {1, 3}}},
        {{".#", "#."}, Plain, {0, 0, 1, 1}, {}},
        {{".4."}, Plain, {0, 0, 2, 0}, {{2, 0}, {2, 1}, {1, 2}}},
        {{"...", ".#.", "..."}, Plain, {0, 1, 2, 1}, {{2, 3}, {2, 1}, {1, 5}}},
        {{"...", ".#.", "..."}, Incremental, {0, 1, 2, 1}, {{2, 3}, {2, 6}, {2, 7}, {2, 8}, {1, 5}}},
        {{"..", ".#"}, Plain, {1, 1, 0, 1}, {{1, 2}}},
        {{"..", ".."}, Plain, {-1, 1, 0, 1}, {{1, 2}}},
    };
    for (const auto& [rows, kind, query, tiles] : cases) {
        Draw(rows);
        EXPECT_EQ(Search(kind, query).tiles, tiles) << testing::PrintToString(rows);
    }
}

TEST_F(TileSearches, GiveUpAfterTenThousandExpansions) {
    Bytes tiles(220 * 110);
    // A full wall in column 110 leaves 110 x 110 = 12100 tiles on the left and 109 x 110 = 11990
    // on the right, both more than the limit.
    for (std::size_t y = 0; y < 110; ++y) tiles[110 + y * 220] = 1;
    SetGrid(220, 110, tiles);
    for (const auto kind : {SearchKind::Plain, SearchKind::Bidirectional}) {
        EXPECT_EQ(Search(kind, {0, 0, 219, 0}).result, 6);
        EXPECT_THAT(TakeErrors(), ElementsAre("FindPathWithAStar infinite loop"));
    }
    // The stepped search has no such limit here and visits the whole left side before it gives up.
    EXPECT_EQ(Search(SearchKind::Incremental, {0, 0, 219, 0}).steps, 110 * 110);
}

TEST_F(TileSearches, SurviveNonsensicalGridsAndChangesOfGridMidway) {
    constexpr int kMost = std::numeric_limits<int>::max(), kLeast = std::numeric_limits<int>::min();
    // No grid has been set yet.
    EXPECT_EQ(Search(SearchKind::Plain, {0, 0, 0, 0}).result, 2);
    for (const int size : {0, -3, 1, 50, kMost, kLeast}) {
        SetGrid(3, 3, Bytes(9));
        bool ended = false;
        incremental.FindPathAsync(0, 0, 2, 2, 255, [&](auto...) { ended = true; });
        incremental.Update(2);
        // The 2500 bytes fit only the size 50 exactly. The search begun on the 3 x 3 grid must
        // still end and report, whatever the new size.
        SetGrid(size, size, Bytes(2500));
        incremental.Update(kMost);
        EXPECT_TRUE(ended);
        EXPECT_EQ(Search(SearchKind::Bidirectional, {kLeast, kMost, kMost, kLeast}).result, 2);
        EXPECT_EQ(Search(SearchKind::Bidirectional, {0, 0, 0, 0}).result, size > 0 ? 0 : 2);
    }
    // The loop ends with the most negative size, and on that grid a line of sight is refused with
    // an exception.
    EXPECT_THROW(Sees(0, 0, 1, 1), std::logic_error);
}

TEST_F(TileSearches, LinesStopOnlyAtPlainWalls) {
    Draw({".#..",  //
          "#.5.",  //
          "...#",  //
          "...."});
    // The wall at (1, 0) stands between tiles 0 and 3 of the first row.
    EXPECT_FALSE(Sees(5, 5, 35, 5));
    EXPECT_TRUE(Sees(15, 15, 35, 15)) << "a wall with another flag lets a line through";
    EXPECT_FALSE(Sees(5, 5, 15, 15)) << "between two walls that touch";
    EXPECT_TRUE(Sees(25, 25, 35, 35)) << "past the corner of one wall";
    EXPECT_TRUE(Sees(15, 5, 35, 5)) << "the first tile is not tested";
    EXPECT_FALSE(Sees(12, 2, 17, 7)) << "unless it is also the last";
    // Both ends lie off the grid and are pulled to column 3, where the line meets the wall at (3,
    // 2).
    EXPECT_FALSE(Sees(500, 35, 900, -80)) << "along the border";
    EXPECT_TRUE(Sees(35, 35, 2, 22));
    // The line enters column 3 at z 23.5, which is inside the wall tile (3, 2).
    EXPECT_FALSE(Sees(22, 35, 38, 12));
    // Coordinates that are not finite must give an answer too.
    EXPECT_TRUE(Sees(NAN, -INFINITY, 5, 5));
}

TEST_F(TileSearches, ScriptsShareTheGridAndStepTheSearch) {
    // The engines share one array, so clearing tile 1 through `direct` opens the way for `stepped`
    // as well. Squared distances stop at the largest 32-bit number: 46340 squared just fits, but
    // twice that does not. The callback `error` would raise if a cancelled or replaced search
    // still reported. The request without a callback does not displace the running search, whose
    // report after four steps comes only with the last Update.
    Lua(R"(
        local State = PathFindEngine.PathFindState
        local direct, stepped = PathFindEngine_AStar.New(), PathFindEngine_AStarAsync.New()
        direct.blockData = "\0\16\4\0"
        stepped.blockData = direct.blockData
        for _, engine in ipairs({direct, stepped}) do engine.blockWidth, engine.blockHeight = 4, 1 end
        assert(direct:GetWeight(1, 15) == 1 and direct:GetWeight(1, 16) == -1 and direct:GetWeight(2, 255) == 1000)
        assert(direct:GetWeight(4, 0) == -1 and direct:IsTileWallBlock(1, 0) == 16 and direct:GetSqrDist(3, 4) == 25)
        assert(direct:GetSqrDist(-65536, 0) == 2147483647 and direct:GetSqrDist(46340, 46340) == 2147483647)

        State.NoPath = 66
        local result, path = direct:FindPath(0, 0, 3, 0, 16)
        assert(result == 66 and path == nil)
        direct.blockData[1] = 0
        result, path = direct:FindPathAStar(0, 0, 3, 0, 16)
        assert(result == State.Success and path.Length == 4 and path[3].mode == 1 and path[3].idx == 3)

        local calls = {}
        local function note(result, path, _, steps) calls[#calls + 1] = result .. "/" .. steps end
        stepped:FindPathAsync(0, 0, 3, 0, 16, error)
        stepped:CancelFindPathAsync()
        stepped:Update(100)
        stepped:FindPathAsync(0, 0, 3, 0, 16, error)
        stepped:FindPathAsync(99, 0, 3, 0, 16, function(...) note(...) stepped:FindPathAsync(0, 0, 3, 0, 16, note) end)
        stepped:FindPathAsync(0, 0, 0, 0, 16, nil)
        for _, maxStep in ipairs({100, 1, -5, 2, 3}) do stepped:Update(maxStep) end
        assert(#calls == 1)
        stepped:Update(2)
        assert(table.concat(calls, " ") == "2/0 0/4")
    )");
    // Scripts may set this function, but reading it raises an error.
    EXPECT_THAT(LuaError("return PathFindEngine_AStar.New().getWeightFunc"), HasSubstr("only be written"));
}

}  // namespace
}  // namespace kavrix::test
