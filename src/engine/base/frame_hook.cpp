/*
 * Keeps a list of weak references to steps for each phase of a run; the FrameHook owns its step,
 * so dropping the hook unregisters it.
 */
#include "engine/base/frame_hook.h"

#include <array>
#include <vector>

#include "engine/base/engine_log.h"
#include "engine/base/per_run.h"

namespace kavrix {

struct FrameHook::Step {
    const char* name;
    std::function<void()> run;
};

namespace {

struct FrameSteps {
    std::array<std::vector<std::weak_ptr<FrameHook::Step>>, static_cast<size_t>(FramePhase::Present) + 1> byPhase;
};

auto& StepsOf(FramePhase phase) { return PerRun<FrameSteps>().byPhase[static_cast<size_t>(phase)]; }

}  // namespace

FrameHook::FrameHook(FramePhase phase, const char* name, std::function<void()> step)
    : _step(std::make_shared<Step>(Step{name, std::move(step)})) {
    StepsOf(phase).push_back(_step);
}

void FrameHook::Run(FramePhase phase) {
    auto& steps = StepsOf(phase);
    std::erase_if(steps, [](const auto& step) { return step.expired(); });
    // Indexing with a fresh size check lets a step make further hooks, even if the vector moves.
    for (size_t i = 0; i < steps.size(); ++i) {
        if (const auto step = steps[i].lock()) Guarded(step->name, step->run);
    }
}

}  // namespace kavrix
