// What the platform services need of the application above them. The shell fills these at start; an empty one is
// skipped.
#pragma once

#include <functional>

#include "engine/base/per_run.h"

namespace kavrix {

struct PlatformHooks {
    static PlatformHooks& Current() { return PerRun<PlatformHooks>(); }

    // Photograph the next frame and hand it to FacebookPlatform::SharePhoto.
    std::function<void()> shareScreenshot;
};

}  // namespace kavrix
