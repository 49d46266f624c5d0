/*
 * Runs a started routine up to its first wait at once, then moves it on whenever the frame loop
 * reaches a point at which that wait is due. The scheduler's list holds the shared pointers, while
 * handles and behaviours keep weak ones, so a handle never prolongs a routine. Ended states stay
 * in the list until Resume has finished its pass.
 */
#include "engine/scene/routine_scheduler.h"

#include "engine/base/clock.h"
#include "engine/base/frame_time.h"
#include "engine/base/per_run.h"

namespace kavrix {

struct RoutineHandle::State {
    void End() {
        ended = true;
        // A coroutine frame must not be destroyed while it executes, so a routine that stops
        // itself is freed by Step, which calls End again afterwards.
        if (!stepping) routine = {};
    }

    Routine routine;
    Behaviour* owner;  // it ends its routines before it goes
    Wait::For waitingFor = Wait::For::Frame;
    int frame = 0;
    double due = 0;
    bool stepping = false;
    bool ended = false;
};

namespace {

// Frame times are floats, so a wait of a whole number of frames may be short of its sum by a hair.
constexpr double kTolerance = 1e-6;

double NowFor(Wait::For what) {
    return what == Wait::For::RealSeconds ? Clock::Current().Seconds() : Time::preciseTime();
}

bool IsDue(const RoutineHandle::State& state, RoutineScheduler::Point point) {
    using Point = RoutineScheduler::Point;
    if (state.waitingFor == Wait::For::FixedStep) return point == Point::FixedStep;
    if (state.waitingFor == Wait::For::EndOfFrame) return point == Point::EndOfFrame;
    // A wait begun in frame 10 is due in frame 11 at the earliest, even when it asks for zero
    // seconds.
    return point == Point::Update && state.frame != Time::frameCount() &&
           !(NowFor(state.waitingFor) + kTolerance < state.due);
}

}  // namespace

bool RoutineHandle::running() const {
    const auto state = _state.lock();
    return state && !state->ended;
}

void RoutineHandle::Stop() {
    if (const auto state = _state.lock()) state->End();
}

RoutineScheduler& RoutineScheduler::Current() { return PerRun<RoutineScheduler>(); }

RoutineHandle RoutineScheduler::Start(Behaviour& owner, Routine routine) {
    const auto state = std::make_shared<RoutineHandle::State>(std::move(routine), &owner);
    const RoutineHandle handle(state);
    _routines.push_back(state);
    std::erase_if(owner._routines, [](const RoutineHandle& each) { return !each.running(); });
    owner._routines.push_back(handle);
    Step(*state);
    return handle;
}

void RoutineScheduler::Resume(Point point) {
    // The count is fixed first: routines started during the pass have already run to their first
    // wait and are left for a later one.
    for (size_t i = 0, count = _routines.size(); i < count; ++i) {
        RoutineHandle::State& state = *_routines[i];
        if (!state.ended && IsDue(state, point)) Step(state);
    }
    std::erase_if(_routines, [](const auto& state) { return state->ended; });
}

void RoutineScheduler::Step(RoutineHandle::State& state) {
    bool waiting = false;
    state.stepping = true;
    try {
        waiting = state.routine.MoveNext();
    } catch (const std::exception& error) {
        state.owner->Report(error, "routine");
    }
    state.stepping = false;
    if (!waiting || state.ended) return state.End();
    const Wait wait = state.routine.Current();
    state.waitingFor = wait.what;
    state.frame = Time::frameCount();
    state.due = NowFor(wait.what) + wait.seconds;
}

}  // namespace kavrix
