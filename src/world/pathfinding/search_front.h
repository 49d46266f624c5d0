// The state of one A* search over numbered nodes, shared by every path finder. Its arrays are kept from search to
// search, and starting anew costs nothing however large they are.
#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

namespace kavrix {

// The estimate of all the searches. Beyond two billion units an axis counts no further, which keeps sums in range.
constexpr std::int64_t SquaredDistance(std::int64_t dx, std::int64_t dy) {
    constexpr std::int64_t kFarthest = 2'000'000'000;
    dx = std::clamp(dx, -kFarthest, kFarthest);
    dy = std::clamp(dy, -kFarthest, kFarthest);
    return dx * dx + dy * dy;
}

class SearchFront {
public:
    // Which of two open nodes with the same score is taken first.
    enum class Ties { OldestFirst, NewestFirst };

    explicit SearchFront(Ties ties) : _ties(ties) {}

    // Every node that is named to this class must lie below a count given here.
    void Reserve(std::size_t nodeCount);
    void Begin(int origin);

    bool IsExhausted() const { return _open.empty(); }
    int Next() const { return _open.back(); }
    // Closes the next node.
    int Take() {
        const int node = _open.back();
        _open.pop_back();
        At(node).stamp = _search + 1;
        return node;
    }

    // Opens `node`, or gives it this parent if that is cheaper. Closed nodes stay as they are.
    void Offer(int node, int parent, std::int64_t weight, std::int64_t estimate) {
        Node& known = At(node);
        if (known.stamp > _search) return;
        const bool isOpen = known.stamp == _search;
        const std::int64_t cost = At(parent).cost + weight;
        if (isOpen && cost >= known.cost) return;
        known = {.cost = cost, .score = cost + estimate, .parent = parent, .stamp = _search};
        if (!isOpen) Insert(node, known.score);
    }

    bool HasReached(int node) const { return At(node).stamp >= _search; }
    // From the parent of a node that was reached back to the origin.
    template <class Visit>
    void ForEachAncestor(int node, Visit visit) const {
        while ((node = At(node).parent) != kNoParent) visit(node);
    }
    std::size_t Depth(int node) const;

private:
    static constexpr int kNoParent = -1;

    struct Node {
        std::int64_t cost = 0;
        std::int64_t score = 0;
        int parent = kNoParent;
        std::uint32_t stamp = 0;  // _search when open, one more when closed; less is left over from an earlier search
    };

    Node& At(int node) { return _nodes[static_cast<std::size_t>(node)]; }
    const Node& At(int node) const { return _nodes[static_cast<std::size_t>(node)]; }
    void Insert(int node, std::int64_t score);

    Ties _ties;
    std::uint32_t _search = 0;
    std::vector<Node> _nodes;
    // By falling score. A node whose score improves keeps its place, and the paths that the game walks depend on that;
    // so this cannot be a heap.
    std::vector<int> _open;
};

}  // namespace kavrix
