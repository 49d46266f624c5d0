// The tile searches written as plainly as can be, on hash maps and with no code of the real ones. Tests hold the real
// searches to the same paths, and benchmarks measure them against it.
#pragma once

#include "world/pathfinding/path_find_engine.h"

namespace kavrix::test {

enum class SearchKind { Plain, Bidirectional, Incremental };

struct PathQuery {
    int startX, startY, goalX, goalY;
    std::uint8_t mapDoorFlag = 255;
};

struct FoundPath {
    int result = 0;
    std::vector<std::pair<int, int>> tiles;  // mode and index
    int steps = 0;                           // of the incremental search

    static FoundPath Of(int result, const PathFindEngine::TilePath& path, int steps = 0);
    bool operator==(const FoundPath&) const = default;
};

// Uses only the grid of `map`.
FoundPath PlainPathSearch(SearchKind kind, const PathFindEngine& map, const PathQuery& query);

}  // namespace kavrix::test
