/*
 * Spreads one search over many calls: FindPathAsync only stores the request, Update settles the
 * ends and advances the front, and Finish reports the result. The request and the front live on
 * between calls, while the grid is built afresh in each Update.
 */
#include "world/pathfinding/path_find_engine_astar_async.h"

#include "engine/reflect/type.h"

namespace kavrix {

void PathFindEngine_AStarAsync::FindPathAsync(int startX, int startY, int goalX, int goalY, std::uint8_t mapDoorFlag,
                                              FindPathAsyncCallback callback) {
    if (!callback) return;
    _findPathAsyncData = FindPathAStarAsync{{startX, startY}, {goalX, goalY}, mapDoorFlag, std::move(callback)};
}

void PathFindEngine_AStarAsync::Update(int MaxStep) {
    if (!_findPathAsyncData) return;
    FindPathAStarAsync& job = *_findPathAsyncData;
    const TileGrid grid = Grid(job.mapDoorFlag);
    if (!job.ends) {
        job.ends.emplace(grid, job.start, job.goal);
        // Finish empties the optional that `job` refers to, so Update must return without touching
        // it again.
        if (job.ends->failure) return Finish(*job.ends->failure);
        _search.Begin(grid, job.ends->start, job.goal);
    }

    const SearchFront& front = _search.front();
    job.progress.BeginCall(MaxStep);
    SearchProgress::Turn turn;
    while ((turn = job.progress.NextTurn(front)) == SearchProgress::Turn::Step) {
        if (front.Next() == job.ends->goal) {
            return Finish(PathFindState::Current().Success, BuildPath(front.Next(), front));
        }
        _search.Step(grid);
    }
    // After a Pause the request stays, and the next Update goes on from the same front.
    if (turn == SearchProgress::Turn::NoPath) Finish(PathFindState::Current().NoPath);
}

void PathFindEngine_AStarAsync::Finish(int result, TilePath path) {
    const FindPathAStarAsync job = std::move(*_findPathAsyncData);
    // Emptied before the callback runs; otherwise a search started by the callback would be wiped
    // out.
    _findPathAsyncData.reset();
    job.callback(result, std::move(path), job.progress.Seconds(), job.progress.steps());
}

void PathFindEngine_AStarAsync::Describe(Type<PathFindEngine_AStarAsync>& type) {
    type.Extends<PathFindEngine>().Constructor<>();
}

}  // namespace kavrix
