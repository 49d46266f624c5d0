// What the content layer asks of the floors above it. The shell fills these at start; until then they do nothing.
#pragma once

#include <functional>
#include <string>

#include "engine/base/per_run.h"

namespace kavrix {

class GameObject;

struct ContentHooks {
    static ContentHooks& Instance() { return PerRun<ContentHooks>(); }

    // The run cannot go on without the patch host's manifest. The shell ends it, after the error box where it can.
    std::function<void()> quitApp = [] {};

    // The loading screen.
    std::function<void()> showLoading = [] {};
    std::function<void(const std::string& bar, const std::string& size)> setBarText = [](auto&, auto&) {};
    std::function<void(float)> setBarProgress = [](float) {};

    // Scene switches.
    std::function<void()> clearSequences = [] {};
    std::function<void()> clearMusicCache = [] {};
    std::function<bool(GameObject&)> isCutSceneRoot = [](GameObject&) { return false; };
};

}  // namespace kavrix
