// One run of the engine, and its frame loop. There is one at a time, owned by the host or a test; when it ends, so do
// all scenes and all per-run state. Devices are given with Provide (base/service.h) before the first frame.
#pragma once

#include <memory>

#include "engine/base/application.h"
#include "engine/base/clock.h"

namespace kavrix {

class Engine {
public:
    // Registers the engine's types. Without a clock, time is real.
    explicit Engine(ApplicationSettings settings = {}, std::shared_ptr<Clock> clock = nullptr);
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    // Gives the quit notice and destroys every object.
    ~Engine();

    // One frame.
    void Tick();

    // For the host's window.
    static void NotifyPause(bool paused);
    static void NotifyFocus(bool focused);

private:
    bool _inFrame = false;
};

}  // namespace kavrix
