/*
 * Searches a tile grid for a path in one of three ways. PlainPathSearch moves blocked end points
 * to nearby free tiles, builds a Side from the start and, for the two-ended search, another from
 * the goal, and moves them into a search loop. A Side owns its open list, costs and parents, and
 * its list must not be empty when Next or ExpandNext is called. It refers to the Map, which refers
 * to the engine, so both must outlive the search.
 */
#include "support/game/plain_path_search.h"

#include <unordered_map>
#include <unordered_set>

namespace kavrix::test {

namespace {

constexpr int kStartBlock = 2, kGoalBlock = 3, kNoPath = 6;

struct Map {
    // Gives -1 for a tile that cannot be entered, else the cost of entering it. The mask 243
    // leaves out bits 4 and 8, so these never block: with doorFlag 255, tile 4 costs 1000, tile 8
    // costs 1, and tile 5 is blocked by its bit 1.
    int Weight(int x, int y) const {
        if (x < 0 || y < 0 || x >= engine.blockWidth || y >= engine.blockHeight) return -1;
        const auto index = static_cast<std::size_t>(Index(x, y));
        if (index >= engine.blockData->size()) return -1;
        const int tile = (*engine.blockData)[index];
        return tile & doorFlag & 243 ? -1 : tile & 4 ? 1000 : 1;
    }
    int Index(int x, int y) const { return x + y * engine.blockWidth; }

    // Replaces a blocked tile by the free one with the least |dx| + |dy| in the 11 by 11 square
    // around it, or gives -1 if there is none. On a tie the first one scanned stays, so of two
    // free tiles to the left and right, the left one wins.
    int Usable(int x, int y) const {
        if (Weight(x, y) != -1) return Index(x, y);
        int best = -1, bestDistance = 0;
        for (int dx = -5; dx <= 5; ++dx) {
            for (int dy = -5; dy <= 5; ++dy) {
                const int distance = std::abs(dx) + std::abs(dy);
                if (Weight(x + dx, y + dy) != -1 && (best == -1 || distance < bestDistance)) {
                    best = Index(x + dx, y + dy);
                    bestDistance = distance;
                }
            }
        }
        return best;
    }

    const PathFindEngine& engine;
    int doorFlag;
};

struct Side {
    Side(const Map& map, int origin, int targetX, int targetY, bool incremental)
        : map(map), targetX(targetX), targetY(targetY), incremental(incremental), open{origin}, list{origin} {
        g[origin] = 0;
    }

    int Next() const { return incremental ? list.back() : list.front(); }
    bool Reached(int tile) const { return g.contains(tile); }

    void ExpandNext() {
        const int current = Next(), x = current % map.engine.blockWidth, y = current / map.engine.blockWidth;
        list.erase(incremental ? list.end() - 1 : list.begin());
        open.erase(current);
        closed.insert(current);
        for (int dx = -1; dx <= 1; ++dx) {
            for (int dy = -1; dy <= 1; ++dy) {
                if (dx == 0 && dy == 0) continue;
                if (dx != 0 && dy != 0) {
                    const bool first = map.Weight(x + dx, y) == -1, second = map.Weight(x, y + dy) == -1;
                    // The incremental search takes a diagonal only if both tiles beside it are
                    // free; the others need just one of them.
                    if (incremental ? first || second : first && second) continue;
                }
                Visit(current, x + dx, y + dy);
            }
        }
    }

    void Visit(int current, int x, int y) {
        const int weight = map.Weight(x, y), tile = map.Index(x, y);
        // The weight has to be tested first, because the index of a place off the grid can be
        // another tile's: at width 10, (-1, 1) gives 9, which is (9, 0).
        if (weight == -1 || closed.contains(tile)) return;
        const int cost = g[current] + weight;
        const bool known = open.contains(tile);
        if (known && cost >= g[tile]) return;
        parent[tile] = current;
        g[tile] = cost;
        // The distance is squared, not rooted: at cost 1 and 3 by 4 tiles from the target, the
        // score is 1 + 9 + 16 = 26. It can outweigh the cost, so the path found need not be the
        // cheapest.
        f[tile] = cost + (x - targetX) * (x - targetX) + (y - targetY) * (y - targetY);
        // A cheaper way to an open tile changes its parent and scores, but the tile keeps its
        // place in the list.
        if (known) return;
        open.insert(tile);
        list.insert(list.begin() + Place(f[tile]), tile);
    }

    // Finds by halving where a score belongs, after its equals. The incremental list falls and is
    // taken from the back, so the newest equal goes first; the other rises and is taken from the
    // front, so the oldest does. Scores 3, 5, 5, 9 and a new 5 give position 3.
    int Place(int score) {
        const auto before = [&](int position) {
            const int other = f[list[static_cast<std::size_t>(position)]];
            return incremental ? score > other : score < other;
        };
        int low = 0, high = static_cast<int>(list.size()) - 1;
        if (list.empty() || before(low)) return 0;
        if (!before(high)) return high + 1;
        while (low + 1 < high) {
            const int middle = (low + high) / 2;
            if (before(middle)) {
                high = middle;
            } else {
                low = middle;
            }
        }
        return high;
    }

    FoundPath PathTo(int last) {
        FoundPath path{.tiles = {{1, last}}};
        // The origin is closed before its neighbours are visited, so it never gets a parent and
        // ends the walk. A path 5, 6, 7 becomes (2,5), (2,6), (1,7).
        for (int tile = last; parent.contains(tile);) path.tiles.insert(path.tiles.begin(), {2, tile = parent[tile]});
        return path;
    }

    const Map& map;
    int targetX, targetY;
    bool incremental;
    std::unordered_set<int> open, closed;
    std::vector<int> list;
    std::unordered_map<int, int> parent, g, f;
};

FoundPath SearchOneWay(Side side, int goal) {
    int steps = 0;
    while (!side.list.empty() && steps < (side.incremental ? 1000000 : 10000)) {
        ++steps;
        // The goal counts as a step when it is taken from the list, so a search whose start is its
        // goal reports one step if incremental.
        if (side.Next() == goal) {
            FoundPath path = side.PathTo(goal);
            path.steps = side.incremental ? steps : 0;
            return path;
        }
        side.ExpandNext();
    }
    return {.result = kNoPath, .steps = side.incremental ? steps : 0};
}

FoundPath SearchBothWays(Side first, Side second) {
    for (int left = 10000; !first.list.empty() && !second.list.empty() && left > 0; --left) {
        if (first.Reached(second.Next()) || second.Reached(first.Next())) {
            int tile = first.Reached(second.Next()) ? second.Next() : first.Next();
            FoundPath path = first.PathTo(tile);
            while (second.parent.contains(tile)) path.tiles.emplace_back(3, tile = second.parent[tile]);
            return path;
        }
        first.ExpandNext();
        second.ExpandNext();
    }
    return {.result = kNoPath};
}

}  // namespace

FoundPath FoundPath::Of(int result, const PathFindEngine::TilePath& path, int steps) {
    FoundPath found{.result = result, .steps = steps};
    if (!path) return found;
    for (const auto& tile : *path) found.tiles.emplace_back(tile->mode, tile->idx);
    return found;
}

FoundPath PlainPathSearch(SearchKind kind, const PathFindEngine& engine, const PathQuery& query) {
    const Map map{engine, query.mapDoorFlag};
    const int start = map.Usable(query.startX, query.startY), goal = map.Usable(query.goalX, query.goalY);
    if (start == -1) return {.result = kStartBlock};
    if (goal == -1) return {.result = kGoalBlock};
    // The scores aim at the coordinates asked for, even when Usable has put another tile in their
    // place.
    Side forward(map, start, query.goalX, query.goalY, kind == SearchKind::Incremental);
    if (kind != SearchKind::Bidirectional) return SearchOneWay(std::move(forward), goal);
    return SearchBothWays(std::move(forward), Side(map, goal, query.startX, query.startY, false));
}

}  // namespace kavrix::test
