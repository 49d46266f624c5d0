// What the developers' tools ask of the shell, which fills it at start.
#pragma once

#include <functional>

#include "engine/base/per_run.h"
#include "engine/device/screen.h"
#include "engine/scene/game_object.h"

namespace kavrix {

struct DevtoolsHooks {
    static DevtoolsHooks& Instance() { return PerRun<DevtoolsHooks>(); }

    // The device's screen before the design size was fitted to it, and after.
    std::function<Resolution()> nativeScreenSize = [] { return Resolution(); };
    std::function<Resolution()> fittedScreenSize = [] { return Resolution(); };
    // The scene entry's frame-rate object, which may be missing.
    std::function<Handle<GameObject>()> fpsObject = [] { return Handle<GameObject>(); };
};

}  // namespace kavrix
