// How an engine system takes part in the frame. The loop knows the phases and none of the systems: a system is made on
// first use (see per_run.h) and holds a FrameHook for each phase it works in.
#pragma once

#include <functional>
#include <memory>

namespace kavrix {

// In the order of a frame.
enum class FramePhase {
    Window,         // the host's events are pumped
    Messages,       // native messages are delivered
    Loading,        // finished transfers and background jobs are taken over
    Input,          // this frame's keys and touches are fixed
    UiEvents,       // pointer events are sent
    Physics,        // after the components' FixedUpdate, once per fixed step
    Animation,      // after starts, updates and routines
    Effects,        // after late updates: particles, sound
    CanvasRebuild,  // layout and meshes that were marked dirty
    Draw,
    Gui,       // immediate-mode GUI; the system calls RunGuiCallbacks() of scene/behaviour.h
    AboveGui,  // what is drawn over the immediate-mode GUI, such as a notice
    Capture,   // the picture is complete and can be read back; end-of-frame routines follow
    Present,
};

class FrameHook {
public:
    // `name` must be a literal: it is the place that an exception is logged with.
    FrameHook(FramePhase phase, const char* name, std::function<void()> step);

    // Runs the hooks of one phase in the order of their making, each as an error boundary.
    static void Run(FramePhase phase);

    struct Step;

private:
    std::shared_ptr<Step> _step;
};

}  // namespace kavrix
