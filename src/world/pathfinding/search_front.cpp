#include "world/pathfinding/search_front.h"

#include <limits>

namespace kavrix {

namespace {

// The place of a newcomer among `count` entries, of which `goesBefore(i)` says whether it belongs before entry i.
// Improved entries leave the list slightly out of order, so the very sequence of these probes decides the paths.
template <class GoesBefore>
std::size_t FindPlace(std::size_t count, GoesBefore goesBefore) {
    if (count == 0 || goesBefore(0)) return 0;
    if (!goesBefore(count - 1)) return count;
    std::size_t low = 0, high = count - 1;
    while (high - low > 1) {
        const std::size_t middle = (low + high) / 2;
        (goesBefore(middle) ? high : low) = middle;
    }
    return high;
}

}  // namespace

void SearchFront::Reserve(std::size_t nodeCount) {
    if (nodeCount > _nodes.size()) _nodes.resize(nodeCount);
}

void SearchFront::Begin(int origin) {
    if (_search >= std::numeric_limits<std::uint32_t>::max() - 2) {
        std::ranges::fill(_nodes, Node{});
        _search = 0;
    }
    _search += 2;
    // The origin is taken before anything is compared with it, so it needs no score.
    At(origin) = {.stamp = _search};
    _open.assign(1, origin);
}

std::size_t SearchFront::Depth(int node) const {
    std::size_t depth = 0;
    ForEachAncestor(node, [&](int) { ++depth; });
    return depth;
}

void SearchFront::Insert(int node, std::int64_t score) {
    const std::size_t count = _open.size();
    const std::size_t place =
        _ties == Ties::NewestFirst
            ? FindPlace(count, [&](std::size_t i) { return score > At(_open[i]).score; })
            : count - FindPlace(count, [&](std::size_t i) { return score < At(_open[count - 1 - i]).score; });
    _open.insert(_open.begin() + static_cast<std::ptrdiff_t>(place), node);
}

}  // namespace kavrix
