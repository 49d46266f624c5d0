// Steps the routines that behaviours have started. One per run; the frame loop drives it.
#pragma once

#include <vector>

#include "engine/scene/behaviour.h"

namespace kavrix {

class RoutineScheduler {
public:
    enum class Point { FixedStep, Update, EndOfFrame };

    static RoutineScheduler& Current();

    RoutineHandle Start(Behaviour& owner, Routine routine);
    void Resume(Point point);

private:
    static void Step(RoutineHandle::State& state);

    std::vector<std::shared_ptr<RoutineHandle::State>> _routines;
};

}  // namespace kavrix
