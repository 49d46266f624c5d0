// The tree that a CoroutineExecuter ticks. `a + b` runs two nodes side by side and `a / b` one after the other.
//
// In a routine of this scheduler every wait of the engine lasts one tick. To wait for a node, yield it:
//
//     co_await ICS::Yield(ICS::WaitSeconds(1));
//     co_await ICS::Yield(Connect(host));
#pragma once

#include <list>
#include <memory>

#include "engine/scene/routine.h"

namespace kavrix::ICS {

class ICoroutineBase;
using Node = std::shared_ptr<ICoroutineBase>;

class ICoroutineBase : public std::enable_shared_from_this<ICoroutineBase> {
public:
    virtual ~ICoroutineBase() = default;

    virtual bool finished() const = 0;
    // Advances one tick and answers the node that takes this one's place, usually itself.
    virtual Node Update() = 0;
    // No routine in or below this node is stepped again, not even in the tick that is under way.
    virtual void Cancel() {}
};

class GroupedCoroutine final : public ICoroutineBase {
public:
    GroupedCoroutine() = default;
    GroupedCoroutine(Node first, Node second) : _list{std::move(first), std::move(second)} {}

    // Another group gives its members and keeps them too. What is added during a tick starts in that tick.
    void Add(const Node& node);
    void AddToList(std::list<Node> nodes) { _list.splice(_list.end(), nodes); }

    bool finished() const override { return _list.empty(); }
    Node Update() override;
    void Cancel() override;

private:
    std::list<Node> _list;
};

class OrderedCoroutine final : public ICoroutineBase {
public:
    OrderedCoroutine(Node former, Node latter) : _former(std::move(former)), _latter(std::move(latter)) {}

    // Whatever the former's state.
    bool finished() const override { return _latter->finished(); }
    Node Update() override;
    void Cancel() override;

private:
    Node _former;
    Node _latter;
};

class LogicCoroutine final : public ICoroutineBase {
public:
    explicit LogicCoroutine(Routine block) : _block(std::move(block)) {}

    static Node covertToCoroutine(Routine block) { return std::make_shared<LogicCoroutine>(std::move(block)); }

    bool finished() const override { return _canceled || _block.done(); }
    Node Update() override;
    void Cancel() override;

private:
    void UpdateAwaited();

    Routine _block;
    Node _awaited;  // the routine goes on in the first tick that begins with this finished
    bool _canceled = false;
};

// Counts game time from the moment it is made.
class WaitSecondsCoroutine final : public ICoroutineBase {
public:
    explicit WaitSecondsCoroutine(float waitTime);

    bool finished() const override;
    Node Update() override { return shared_from_this(); }

private:
    double _targetTime;
};

inline Node WaitSeconds(float waitTime) { return std::make_shared<WaitSecondsCoroutine>(waitTime); }

// The node gets its first tick at once; if that finishes it, the routine goes on without a pause.
[[nodiscard]] Wait Yield(Node node);
[[nodiscard]] Wait Yield(Routine routine);

// A group among the operands is reused, the left one first.
Node operator+(const Node& left, const Node& right);
Node operator+(const Node& node, Routine routine);
// The node comes first here too.
Node operator+(Routine routine, const Node& node);

Node operator/(const Node& former, const Node& latter);
Node operator/(const Node& former, Routine latter);
Node operator/(Routine former, const Node& latter);

}  // namespace kavrix::ICS
