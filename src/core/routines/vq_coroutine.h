// A chain of nested routines run as one, whose failure is logged and ends it in place of reaching whoever steps it.
// It becomes a Routine where one is asked for: `StartCoroutine(VQCoroutine(Load(name)))`.
#pragma once

#include <vector>

#include "engine/scene/routine.h"

namespace kavrix {

class VQCoroutine {
public:
    explicit VQCoroutine(Routine routine) { _ators.push_back(std::move(routine)); }

    // `co_await VQCoroutine::Nested(Inner())` adds a level to the chain. Unlike awaiting the routine itself, entering
    // and leaving it take a frame each, and the outer levels never see its exception.
    [[nodiscard]] static Wait Nested(Routine routine);

    // One step of the innermost routine; false when nothing is left to run.
    bool MoveNext();
    Wait Current() const { return _current; }
    [[noreturn]] void Reset();

    operator Routine() &&;

private:
    void StepInnermost();

    std::vector<Routine> _ators;
    Wait _current;
};

}  // namespace kavrix
