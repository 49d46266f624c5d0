#include "core/time/fps_calculator.h"

#include <utility>

#include "engine/base/frame_time.h"
#include "engine/base/per_run.h"

namespace kavrix {
namespace {

constexpr float kWindowSeconds = 0.25f;

struct Meter {
    float s_accum = 0;
    int s_frames = 0;
    float s_duedate = -1;
    float s_realTime = 0;
    float s_fps = 0;
};

}  // namespace

void FpsCalculator::Update() {
    Meter& meter = PerRun<Meter>();
    const float now = Time::realtimeSinceStartup();
    const float elapsed = now - std::exchange(meter.s_realTime, now);
    if (elapsed <= 0) return;
    meter.s_accum += 1 / elapsed;
    ++meter.s_frames;
    if (now <= meter.s_duedate) return;
    const float mean = meter.s_accum / static_cast<float>(meter.s_frames);
    meter = {.s_duedate = now + kWindowSeconds, .s_realTime = now, .s_fps = (meter.s_fps + mean) / 2};
}

float FpsCalculator::fps() { return PerRun<Meter>().s_fps; }

}  // namespace kavrix
