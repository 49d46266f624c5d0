// Finds long routes over a map's navigation points, a few steps at a time like the incremental tile search, and under
// the same rules for requests and callbacks. Its own grid is not used.
#pragma once

#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "engine/base/math.h"
#include "engine/base/ordered_map.h"
#include "world/map/navigation_data.h"
#include "world/pathfinding/path_find_engine.h"
#include "world/pathfinding/search_progress.h"

namespace kavrix {

class PathFindEngine_NavigationPointAsync : public PathFindEngine {
public:
    using Positions = std::shared_ptr<std::vector<Vector3>>;
    using PointIds = std::shared_ptr<std::vector<int>>;
    // The lists are null unless a route was found.
    using FindPathNavigationPointAsyncCallback =
        std::function<void(int result, Positions paths, float useTime, int useStep, PointIds points)>;

    static constexpr int MaxNearNavigationPointDistanceSqr = 250000;
    static constexpr int kNoPoint = -1;

    // A search that is under way goes on, over the new graph.
    void LoadAsset(const std::string& assetName);
    std::shared_ptr<NavigationPointData> GetNavigationPointData(int ID) const;
    // Among the points that are near, the nearest in sight, or else the nearest.
    int GetNearNavigationPoint(int PosX, int PosY) const;

    // The engine whose tiles decide what is in sight.
    const std::shared_ptr<PathFindEngine>& ExtraPathFindEngine() const { return _ExtraPathFindEngine; }
    void SetExtraPathFindEngine(std::shared_ptr<PathFindEngine> engine);

    // Between the points nearest to two world positions.
    void FindPathAsync2(int startX, int startY, int goalX, int goalY, FindPathNavigationPointAsyncCallback callback);
    // Between two points. The id 0 stands for the point nearest to the world's origin.
    void FindPointAsync2(int start, int goal, const PointIds& ignorePoint,
                         FindPathNavigationPointAsyncCallback callback);
    void CancelFindPathAsync() override { _findPathNavigationPointAsyncData.reset(); }
    void Update(int MaxStep) override;

    static void Describe(Type<PathFindEngine_NavigationPointAsync>& type);

private:
    struct RouteEnd {
        int id = 0;
        int x = 0, y = 0;
    };

    struct FindPathNavigationPointAsync {
        RouteEnd start, goal;
        FindPathNavigationPointAsyncCallback callback;
        std::unordered_set<int> ignorePoints;
        SearchProgress progress{"PathFindEngine_NavigationPointAsync infinite loop"};
        bool isInit = false;
    };

    void Request(FindPathNavigationPointAsync job);
    // Answers the failure, if there is one.
    std::optional<int> Init(FindPathNavigationPointAsync& job);
    void Settle(RouteEnd& end) const;
    // False when the graph's data is faulty.
    bool Expand(int node, const FindPathNavigationPointAsync& job);
    void FinishWithRoute(int goalNode);
    void Finish(int result, Positions paths = nullptr, PointIds points = nullptr);

    // Ids may be any numbers; the search's nodes are numbered in the order in which it meets them.
    int NodeOf(int id);
    int IdOf(int node) const { return _ids[static_cast<std::size_t>(node)]; }

    std::optional<OrderedMap<int, std::shared_ptr<NavigationPointData>>> _datas;
    std::shared_ptr<PathFindEngine> _ExtraPathFindEngine;
    std::optional<FindPathNavigationPointAsync> _findPathNavigationPointAsyncData;
    SearchFront _front{SearchFront::Ties::NewestFirst};
    std::unordered_map<int, int> _nodes;
    std::vector<int> _ids;
};

}  // namespace kavrix
