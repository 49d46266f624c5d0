/*
 * Finds routes over a graph of navigation points, a limited share of the search in each Update.
 * LoadAsset indexes the graph by id, and a request is kept as the one pending job. The first
 * Update settles both ends on points; then nodes are taken from the front and their neighbours
 * offered, until the goal is taken, nothing is left or the call's share is used up. The front
 * works with small node numbers, which NodeOf gives to ids as they turn up. A pending job ends
 * through Finish, which calls its callback.
 */
#include "world/map/path_find_engine_navigation.h"

#include "engine/reflect/type.h"
#include "world/map/map_manager.h"

namespace kavrix {

namespace {

using RouteFinder = PathFindEngine_NavigationPointAsync;

Vector3 OnGround(int x, int z) { return {static_cast<float>(x), 0, static_cast<float>(z)}; }

// The 64-bit parameters widen the subtraction, so coordinates far apart do not overflow an int.
std::int64_t SquaredDistanceTo(const NavigationPointData& point, std::int64_t x, std::int64_t y) {
    return SquaredDistance(point.PosX - x, point.PosY - y);
}

}  // namespace

void RouteFinder::LoadAsset(const std::string& assetName) {
    // Dropped first, so a failed load leaves no graph instead of the former one. That differs from
    // an empty graph: requests then fail at once with DataFail.
    _datas.reset();
    const std::shared_ptr<NavigationAssetData> asset = MapManager::Instance().GetNaviData(assetName);
    if (!asset || !asset->datas) return;
    _datas.emplace();
    for (const auto& point : *asset->datas) {
        // Null entries are skipped, and the last point with a given id wins.
        if (point) (*_datas)[point->ID] = point;
    }
}

std::shared_ptr<NavigationPointData> RouteFinder::GetNavigationPointData(int ID) const {
    if (!_datas) return nullptr;
    const auto found = _datas->find(ID);
    return found == _datas->end() ? nullptr : found->second;
}

int RouteFinder::GetNearNavigationPoint(int PosX, int PosY) const {
    if (!_datas) return kNoPoint;
    struct Best {
        std::optional<int> id;
        // Both searches start from the limit and compare with <, so a point exactly at that
        // distance is not taken.
        std::int64_t distance = MaxNearNavigationPointDistanceSqr;
    } nearest, nearestInSight;

    for (const auto& [id, point] : *_datas) {
        const std::int64_t distance = SquaredDistanceTo(*point, PosX, PosY);
        if (distance < nearest.distance) nearest = {id, distance};
        // The distance is tested before the line, so CheckLine runs just for points that would
        // improve the result.
        if (distance < nearestInSight.distance && _ExtraPathFindEngine &&
            _ExtraPathFindEngine->CheckLine(OnGround(PosX, PosY), OnGround(point->PosX, point->PosY))) {
            nearestInSight = {id, distance};
        }
    }
    // A point in sight wins over a nearer hidden one: squared distances of 25 in sight and 9
    // hidden give the first. Without an extra engine the nearest point is used.
    return nearestInSight.id.value_or(nearest.id.value_or(kNoPoint));
}

void RouteFinder::SetExtraPathFindEngine(std::shared_ptr<PathFindEngine> engine) {
    // Engines that held each other would never be freed.
    for (const PathFindEngine* held = engine.get(); const auto* finder = dynamic_cast<const RouteFinder*>(held);
         held = finder->_ExtraPathFindEngine.get()) {
        if (finder == this) throw std::invalid_argument("an engine cannot be its own ExtraPathFindEngine");
    }
    // Reached when the chain of engines does not lead back here, so a refused engine leaves the
    // present one in place.
    _ExtraPathFindEngine = std::move(engine);
}

void RouteFinder::FindPathAsync2(int startX, int startY, int goalX, int goalY,
                                 FindPathNavigationPointAsyncCallback callback) {
    Request({.start = {.x = startX, .y = startY}, .goal = {.x = goalX, .y = goalY}, .callback = std::move(callback)});
}

void RouteFinder::FindPointAsync2(int start, int goal, const PointIds& ignorePoint,
                                  FindPathNavigationPointAsyncCallback callback) {
    FindPathNavigationPointAsync job{.start = {.id = start}, .goal = {.id = goal}, .callback = std::move(callback)};
    if (ignorePoint) job.ignorePoints.insert(ignorePoint->begin(), ignorePoint->end());
    Request(std::move(job));
}

void RouteFinder::Request(FindPathNavigationPointAsync job) {
    if (!job.callback) return;
    // Without a graph the callback runs inside the request itself, before the caller gets control
    // back.
    if (!_datas) return job.callback(PathFindState::Current().DataFail, nullptr, 0, 0, nullptr);
    // Replaces a job that is still pending; the callback of the old one is then not called.
    _findPathNavigationPointAsyncData = std::move(job);
}

void RouteFinder::Update(int MaxStep) {
    if (!_findPathNavigationPointAsyncData) return;
    FindPathNavigationPointAsync& job = *_findPathNavigationPointAsyncData;
    if (!job.isInit) {
        // Finish destroys the job that `job` refers to, so each call to it in this method is
        // followed by leaving it.
        if (const std::optional<int> failure = Init(job)) return Finish(*failure);
    }

    job.progress.BeginCall(MaxStep);
    SearchProgress::Turn turn;
    while ((turn = job.progress.NextTurn(_front)) == SearchProgress::Turn::Step) {
        const int node = _front.Take();
        // Tested when the goal's node is taken and not when it is offered, so other ways to it can
        // still be offered before that.
        if (IdOf(node) == job.goal.id) return FinishWithRoute(node);
        if (!Expand(node, job)) return Finish(PathFindState::Current().DataFail);
    }
    // Any other turn leaves the job in place, and the next Update goes on from the same front.
    if (turn == SearchProgress::Turn::NoPath) Finish(PathFindState::Current().NoPath);
}

std::optional<int> RouteFinder::Init(FindPathNavigationPointAsync& job) {
    Settle(job.start);
    Settle(job.goal);
    if (job.start.id == kNoPoint) return PathFindState::Current().StartBlock;
    if (job.goal.id == kNoPoint) return PathFindState::Current().GoalBlock;

    // Both tables are emptied together, as a node number is an index into `_ids`. The start is
    // then node 0, and NodeOf has reserved room for it before Begin runs.
    _nodes.clear();
    _ids.clear();
    _front.Begin(NodeOf(job.start.id));
    job.isInit = true;
    return std::nullopt;
}

// An end that was given by position keeps it, so the estimate aims there and not at the point nearby.
void RouteFinder::Settle(RouteEnd& end) const {
    // Id 0 marks an end that is given by position.
    if (end.id == 0) {
        end.id = GetNearNavigationPoint(end.x, end.y);
    } else if (const auto point = GetNavigationPointData(end.id)) {
        end = {end.id, point->PosX, point->PosY};
    } else {
        end.id = kNoPoint;
    }
}

bool RouteFinder::Expand(int node, const FindPathNavigationPointAsync& job) {
    const auto point = GetNavigationPointData(IdOf(node));
    // Extra weights do no harm, but a missing one would be read past the end of the list, so the
    // search fails instead.
    if (!point || point->Weights.size() < point->Links.size()) return false;
    for (std::size_t link = 0; link < point->Links.size(); ++link) {
        const int id = point->Links[link];
        // Checked before the lookup, so a link to an ignored id does not fail the search even if
        // the graph lacks that point. The start is not tested, as it is not reached through a
        // link.
        if (job.ignorePoints.contains(id)) continue;
        const auto neighbour = GetNavigationPointData(id);
        if (!neighbour) return false;
        _front.Offer(NodeOf(id), node, point->Weights[link], SquaredDistanceTo(*neighbour, job.goal.x, job.goal.y));
    }
    return true;
}

void RouteFinder::FinishWithRoute(int goalNode) {
    const auto paths = std::make_shared<std::vector<Vector3>>();
    const auto points = std::make_shared<std::vector<int>>();
    const auto append = [&](int node) {
        // A point is missing only when the graph was replaced during the search.
        if (const auto point = GetNavigationPointData(IdOf(node))) {
            paths->push_back(OnGround(point->PosX, point->PosY));
            points->push_back(IdOf(node));
        }
    };
    // The walk goes from the goal back towards the start, so nodes 9, 4, 1 are collected in that
    // order and then reversed to 1, 4, 9.
    append(goalNode);
    _front.ForEachAncestor(goalNode, append);
    std::ranges::reverse(*paths);
    std::ranges::reverse(*points);
    Finish(PathFindState::Current().Success, paths, points);
}

void RouteFinder::Finish(int result, Positions paths, PointIds points) {
    const FindPathNavigationPointAsync job = std::move(*_findPathNavigationPointAsyncData);
    // Cleared before the callback runs, so that the callback may make a new request; clearing
    // afterwards would wipe that one out.
    _findPathNavigationPointAsyncData.reset();
    job.callback(result, std::move(paths), job.progress.Seconds(), job.progress.steps(), std::move(points));
}

int RouteFinder::NodeOf(int id) {
    // An id met before keeps its number: ids 40, 7, 40 give nodes 0, 1, 0.
    const auto [entry, isNew] = _nodes.try_emplace(id, static_cast<int>(_ids.size()));
    if (isNew) {
        _ids.push_back(id);
        // The front's room grows along with the ids, before the new number is handed to it.
        _front.Reserve(_ids.size());
    }
    return entry->second;
}

void RouteFinder::Describe(Type<RouteFinder>& type) {
    type.Extends<PathFindEngine>()
        .Constructor<>()
        .Property("ExtraPathFindEngine", &RouteFinder::ExtraPathFindEngine, &RouteFinder::SetExtraPathFindEngine)
        .Method("LoadAsset", &RouteFinder::LoadAsset)
        .Method("FindPathAsync2", &RouteFinder::FindPathAsync2)
        .Method("FindPointAsync2", &RouteFinder::FindPointAsync2)
        .Method("GetNearNavigationPoint", &RouteFinder::GetNearNavigationPoint)
        .Method("GetNavigationPointData", &RouteFinder::GetNavigationPointData);
}

}  // namespace kavrix
