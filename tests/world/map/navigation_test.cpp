/*
 * Checks the search over linked navigation points, which runs in steps and reports through a
 * callback. The fixture puts one small graph into a bundle, loads it through MapManager and
 * creates a `finder` in Lua. The Lua function `note` turns a report into one line of text, such as
 * "0 in 3: 1 2 4" for result 0 after three steps by way of those points, and the tests compare
 * these lines. The graph also holds a repeated ID, broken links and huge distances to try the
 * edges.
 */
#include "content/resources/request_file.h"
#include "support/game/content_test.h"
#include "world/map/map_manager.h"
#include "world/map/path_find_engine_navigation.h"

namespace kavrix::test {
namespace {

// From 1 to 4 by 2, or dearly by 3. Point 5 has a faulty link, 6 lacks a weight, and 7 lies very far away.
constexpr std::string_view kGraph = R"({"type": "NavigationAssetData", "datas": [
    {"ID": 1, "PosX": 900, "PosY": 900},
    {"ID": 2, "PosX": 25, "PosY": 5, "Links": [4], "Weights": [1]},
    {"ID": 3, "PosX": 5, "PosY": 25, "Links": [4], "Weights": [1]},
    {"ID": 4, "PosX": 25, "PosY": 25},
    {"ID": 1, "PosX": 5, "PosY": 5, "Links": [7, 2, 3], "Weights": [1, 1, 50]},
    {"ID": 5, "PosX": 2000, "PosY": 0, "Links": [99], "Weights": [1]},
    {"ID": 6, "PosX": 4000, "PosY": 0, "Links": [4]},
    {"ID": 7, "PosX": 65561, "PosY": 25, "Links": [4], "Weights": [0]}
]})";

class Navigation : public ContentTest {
protected:
    // The bundle has to be in MapManager before LoadAsset asks for "town" by name.
    Navigation() {
        Serve({{"bundles/scene/scene_navi.bundle/town.asset.json", std::string(kGraph)}});
        MapManager::Instance().LoadNaviAssetBundle(Fetch("scene/scene_navi")->bundleOP());
        Lua(R"(
            finder = PathFindEngine_NavigationPointAsync.New()
            finder:LoadAsset("town")
            function note(result, paths, _, steps, points)
                route = paths
                answer = ("%d in %d: %s"):format(result, steps, points and table.concat(points:ToTable(), " ") or "-")
            end
        )");
    }

    // The request is pasted into the script, so it may chain further calls on `finder`. The answer
    // is cleared first, so an empty string means that `note` was not called.
    std::string Answer(const std::string& request) {
        return Lua("answer = nil finder:" + request + " finder:Update(100) return answer").ToString();
    }
};

TEST_F(Navigation, RoutesBetweenPointsAndPositions) {
    // The third argument lists points the search may not enter, though the start is exempt. With
    // {4} the search from 1 expands 1, 2, 3 and 7 and then gives up with 6 after four steps. The
    // link from 5 to the missing 99 gives 9, unless 99 is on the list and is skipped before it is
    // looked up. Two callbacks start another search themselves, and its answer must arrive too.
    const std::pair<const char*, const char*> cases[] = {
        {"FindPointAsync2(1, 4, nil, note)", "0 in 3: 1 2 4"},
        {"FindPointAsync2(0, 4, {1, 2}, note)", "0 in 3: 1 3 4"},
        {"FindPointAsync2(1, 4, {4}, note)", "6 in 4: -"},
        {"FindPointAsync2(4, 4, {4}, note)", "0 in 1: 4"},
        {"FindPointAsync2(4, 1, nil, note)", "6 in 1: -"},
        {"FindPointAsync2(98, 99, nil, note)", "2 in 0: -"},
        {"FindPathAsync2(0, 0, 1000, 1000, note)", "3 in 0: -"},
        {"FindPointAsync2(5, 4, nil, note)", "9 in 1: -"},
        {"FindPointAsync2(5, 4, {99}, note)", "6 in 1: -"},
        {"FindPointAsync2(6, 4, nil, note)", "9 in 1: -"},
        {"FindPathAsync(0, 0, 1, 1, 0, note)", ""},
        {"FindPointAsync2(1, 4, nil, note) finder:CancelFindPathAsync()", ""},
        {"FindPointAsync2(1, 1, nil, function() finder:FindPointAsync2(2, 4, nil, note) end) finder:Update(9)",
         "0 in 2: 2 4"},
        {"FindPointAsync2(98, 1, nil, function() finder:FindPointAsync2(2, 4, nil, note) end) finder:Update(9)",
         "0 in 2: 2 4"},
        {"FindPathAsync2(0, 0, 40, 40, note)", "0 in 3: 1 2 4"},
    };
    for (const auto& [request, answer] : cases) EXPECT_EQ(Answer(request), answer) << request;
    // Reads the route left by the last case, so that case has to stay last. Index 1 is the second
    // point, number 2.
    Lua("assert(route.Length == 3 and route[1].x == 25 and route[1].y == 0 and route[1].z == 5)");
}

TEST_F(Navigation, WithoutAGraphEverySearchFails) {
    // The graph is taken away after two steps, and the search still reports, with the steps it had
    // made.
    EXPECT_EQ(Answer("FindPointAsync2(1, 4, nil, note) finder:Update(2) finder:LoadAsset('none')"), "9 in 2: -");
    Lua(R"(
        finder:FindPathAsync2(0, 0, 9, 9, note)
        assert(answer == "9 in 0: -" and finder:GetNavigationPointData(1) == nil)
        assert(finder:GetNearNavigationPoint(0, 0) == -1)
    )");
}

TEST_F(Navigation, TheNearestPointInSightIsPreferred) {
    // All four points near (15, 15) are equally far from it, and the tie goes to 1.
    Lua(R"(
        assert(finder:GetNearNavigationPoint(15, 15) == 1)
        assert(finder:GetNearNavigationPoint(325, 424) == 4 and finder:GetNearNavigationPoint(325, 425) == -1)
        assert(finder:GetNearNavigationPoint(25, 25 + 65536) == -1)

        local tiles = PathFindEngine_AStar.New()
        tiles.blockWidth, tiles.blockHeight, tiles.blockData = 3, 3, {1, 0, 0, 0, 0, 0, 0, 0, 0}
        finder.ExtraPathFindEngine = tiles
        assert(finder:GetNearNavigationPoint(12, 5) == 2)
        tiles.blockData = ("\1"):rep(9)
        assert(finder:GetNearNavigationPoint(12, 5) == 1)
        assert(not pcall(function() finder.ExtraPathFindEngine = finder end))
    )");
}

}  // namespace
}  // namespace kavrix::test
