/*
 * Implements the nodes of the tree: each Update advances its children and answers the node to keep
 * in its place. LogicCoroutine connects this to routines, stepping its routine and ticking
 * whatever node that yields.
 */
#include "core/routines/coroutine_nodes.h"

#include "core/routines/hand_over.h"
#include "engine/base/frame_time.h"

namespace kavrix::ICS {
namespace {

GroupedCoroutine* AsGroup(const Node& node) { return dynamic_cast<GroupedCoroutine*>(node.get()); }

Node Wrap(Routine routine) { return LogicCoroutine::covertToCoroutine(std::move(routine)); }

}  // namespace

void GroupedCoroutine::Add(const Node& node) {
    if (const GroupedCoroutine* group = AsGroup(node)) return AddToList(group->_list);
    _list.push_back(node);
}

Node GroupedCoroutine::Update() {
    // A routine may add to this group while it is ticked. Insertion leaves list iterators valid,
    // and the end is asked for anew each time.
    for (auto entry = _list.begin(); entry != _list.end();) {
        *entry = (*entry)->Update();
        entry = (*entry)->finished() ? _list.erase(entry) : std::next(entry);
    }
    return shared_from_this();
}

void GroupedCoroutine::Cancel() {
    for (const Node& node : _list) node->Cancel();
}

Node OrderedCoroutine::Update() {
    // Once the former is finished, this node answers the latter and drops out of the tree. If the
    // former ends during tick 3, the latter gets its first tick in tick 4.
    if (_former->finished()) return _latter = _latter->Update();
    _former = _former->Update();
    return shared_from_this();
}

void OrderedCoroutine::Cancel() {
    _former->Cancel();
    _latter->Cancel();
}

Node LogicCoroutine::Update() {
    if (_awaited && !_awaited->finished()) {
        UpdateAwaited();
        return shared_from_this();
    }
    while (!finished()) {
        // A wait that hands over no node leaves this null, which ends the loop and makes the wait
        // last one tick.
        _awaited = HandOver<Node>::Step(_block).value_or(nullptr);
        UpdateAwaited();
        if (!_awaited || !_awaited->finished()) break;
    }
    return shared_from_this();
}

void LogicCoroutine::UpdateAwaited() {
    // The step just made may have cancelled this routine; the node it then yields must not start.
    if (_awaited && !_canceled) _awaited = _awaited->Update();
}

void LogicCoroutine::Cancel() {
    // The routine may be the one that is calling, so it is only marked here and not destroyed.
    _canceled = true;
    if (_awaited) _awaited->Cancel();
}

WaitSecondsCoroutine::WaitSecondsCoroutine(float waitTime) : _targetTime(Time::preciseTime() + waitTime) {}

bool WaitSecondsCoroutine::finished() const { return Time::preciseTime() >= _targetTime; }

Wait Yield(Node node) { return HandOver<Node>::Give(std::move(node)); }

Wait Yield(Routine routine) { return Yield(Wrap(std::move(routine))); }

Node operator+(const Node& left, const Node& right) {
    // The left group is changed in place, so others who hold it see the new member too.
    if (GroupedCoroutine* group = AsGroup(left)) {
        group->Add(right);
        return left;
    }
    // A group on the right takes the left node at its end: a + (b + c) ticks b, c, a.
    return AsGroup(right) ? right + left : std::make_shared<GroupedCoroutine>(left, right);
}

Node operator+(const Node& node, Routine routine) { return node + Wrap(std::move(routine)); }

Node operator+(Routine routine, const Node& node) { return node + std::move(routine); }

Node operator/(const Node& former, const Node& latter) { return std::make_shared<OrderedCoroutine>(former, latter); }

Node operator/(const Node& former, Routine latter) { return former / Wrap(std::move(latter)); }

Node operator/(Routine former, const Node& latter) { return Wrap(std::move(former)) / latter; }

}  // namespace kavrix::ICS
