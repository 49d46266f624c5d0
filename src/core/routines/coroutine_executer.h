// Runs routines that advance only when their owner ticks it, apart from the engine's own. A routine may schedule more
// work on its executer, or clear it.
#pragma once

#include "core/routines/coroutine_nodes.h"

namespace kavrix::ICS {

class CoroutineExecuter {
public:
    CoroutineExecuter() = default;
    CoroutineExecuter(const CoroutineExecuter&) = delete;
    CoroutineExecuter& operator=(const CoroutineExecuter&) = delete;

    // One tick. What a routine throws ends that routine and the tick, and reaches the caller.
    void Update();
    bool finished() const { return _coroutine->finished(); }
    bool ticking() const { return _ticking; }
    // Drops all the work. A routine that calls this runs on to its next wait, and no further.
    void clear();

    // Each takes a Node or a Routine: to run beside, after or before everything that is scheduled so far.
    template <class Work>
    void Run(Work work) {
        SetRoot(_coroutine + std::move(work));
    }
    template <class Work>
    void RunAfter(Work work) {
        SetRoot(_coroutine / std::move(work));
    }
    template <class Work>
    void RunBefore(Work work) {
        SetRoot(std::move(work) / _coroutine);
    }

    template <class Work>
    CoroutineExecuter& operator+(Work work) {
        Run(std::move(work));
        return *this;
    }
    template <class Work>
    CoroutineExecuter& operator/(Work work) {
        RunAfter(std::move(work));
        return *this;
    }

private:
    void SetRoot(Node root);

    Node _coroutine = std::make_shared<GroupedCoroutine>();
    bool _change = false;  // the root was replaced during this tick
    bool _ticking = false;
};

}  // namespace kavrix::ICS
