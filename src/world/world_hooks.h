// What the world's components ask of the floors above. The shell fills these at start.
#pragma once

#include <functional>
#include <optional>

#include "engine/base/math.h"
#include "engine/base/per_run.h"

namespace kavrix {

struct WorldHooks {
    static WorldHooks& Instance() { return PerRun<WorldHooks>(); }

    // The cameras' viewport, once it is settled.
    std::function<std::optional<Rect>()> screenRect = [] { return std::optional<Rect>(); };
    // The scripts' service of that name, whose first two flags show their layers when true.
    std::function<void(bool bHide, bool bHideMain, bool bHideExclusive, bool bHidebyAR)> HideAllUI = [](auto...) {};
};

}  // namespace kavrix
