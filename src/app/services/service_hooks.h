// What the scripts' services ask of the shell, which fills it at start.
#pragma once

#include <functional>

#include "engine/base/per_run.h"
#include "engine/scene/behaviour.h"

namespace kavrix {

struct ServiceHooks {
    static ServiceHooks& Instance() { return PerRun<ServiceHooks>(); }

    // Where the services' routines run.
    std::function<Handle<Behaviour>()> routineHost = [] { return Handle<Behaviour>(); };
    std::function<void(float brightness)> setBrightness = [](float) {};
};

}  // namespace kavrix
