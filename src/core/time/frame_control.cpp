#include "core/time/frame_control.h"

#include <utility>

#include "core/vq_debug.h"
#include "engine/base/per_run.h"

namespace kavrix {
namespace {

struct Shared {
    std::shared_ptr<FrameControl> s_instance;
    float s_time = 0;
    float s_deltaTime = 0;
};

}  // namespace

void FrameControl::CreateInstance() {
    if (!Instance()) PerRun<Shared>() = {std::make_shared<FrameControl>()};
}

void FrameControl::ReleaseInstance() { PerRun<Shared>().s_instance.reset(); }

std::shared_ptr<FrameControl> FrameControl::Instance() { return PerRun<Shared>().s_instance; }

float FrameControl::Time() { return PerRun<Shared>().s_time; }

float FrameControl::DeltaTime() { return PerRun<Shared>().s_deltaTime; }

void FrameControl::SetFPS(int nFps) {
    if (nFps > 0) _fSecondPerFrame = PeriodOf(nFps);
}

void FrameControl::AddRunner(FrameRunner runner) {
    if (runner) _runners.push_back(std::move(runner));
}

void FrameControl::Update(float dTime) {
    Shared& shared = PerRun<Shared>();
    shared.s_time += dTime;
    _duration += dTime;
    if (_duration < _fSecondPerFrame) return;
    shared.s_deltaTime = std::exchange(_duration, 0);

    // Runners that are added meanwhile wait for the next period.
    const std::size_t count = _runners.size();
    for (std::size_t index = 0; index < count; ++index) _runners[index](shared.s_deltaTime);
    if (count != _runners.size()) {
        VQDebug::LogWarningFormat("FrameControl.Update not match {0}/{1}", count, _runners.size());
    }
}

}  // namespace kavrix
