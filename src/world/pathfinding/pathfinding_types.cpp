/*
 * Registers the path finders and their nested types under the names given here, where a nested
 * type carries its outer class's name and a dot in front.
 */
#include "world/pathfinding/pathfinding_types.h"

#include "engine/reflect/type.h"
#include "world/pathfinding/path_find_engine_astar.h"
#include "world/pathfinding/path_find_engine_astar_async.h"

namespace kavrix {

void RegisterPathfindingTypes(TypeRegistry& types) {
    types.Add<PathFindEngine>("PathFindEngine")
        .Add<PathFindEngine::PathFindState>("PathFindEngine.PathFindState")
        .Add<PathFindEngine::PathTileData>("PathFindEngine.PathTileData")
        .Add<PathFindEngine_AStar>("PathFindEngine_AStar")
        .Add<PathFindEngine_AStarAsync>("PathFindEngine_AStarAsync");
}

}  // namespace kavrix
