/*
 * Keeps the frame's clocks in one per-run record that the getters read. BeginFrame advances
 * unscaled and game time once; NextFixedStep is then called until it answers false, which lets
 * fixed time catch up and makes time() and deltaTime() read game time again.
 */
#include "engine/base/frame_time.h"

#include <algorithm>

#include "engine/base/clock.h"
#include "engine/base/per_run.h"

namespace kavrix {
namespace {

constexpr double kLongestFrame = 1.0 / 3;

struct FrameTimes {
    // Starting from the clock's reading keeps the time before the record was made out of the first
    // frame.
    double unscaled = Clock::Current().Seconds();
    double game = 0;
    double fixed = 0;
    float unscaledDelta = 0;
    float delta = 0;
    float scale = 1;
    float fixedDelta = 0.02f;
    int frame = 0;
    bool inFixedStep = false;
};

FrameTimes& Times() { return PerRun<FrameTimes>(); }

}  // namespace

float Time::time() { return static_cast<float>(Times().inFixedStep ? Times().fixed : Times().game); }
float Time::deltaTime() { return Times().inFixedStep ? Times().fixedDelta : Times().delta; }
double Time::preciseTime() { return Times().game; }
float Time::unscaledTime() { return static_cast<float>(Times().unscaled); }
float Time::unscaledDeltaTime() { return Times().unscaledDelta; }
float Time::realtimeSinceStartup() { return static_cast<float>(Clock::Current().Seconds()); }
int Time::frameCount() { return Times().frame; }
float Time::timeScale() { return Times().scale; }
float Time::fixedDeltaTime() { return Times().fixedDelta; }

// The limits bound the fixed steps of one frame, whatever a script asks for.
void Time::SetTimeScale(float scale) { Times().scale = scale > 0 ? std::min(scale, 100.0f) : 0; }
// Written so that NaN also ends at the minimum.
void Time::SetFixedDeltaTime(float seconds) { Times().fixedDelta = seconds > 0.001f ? seconds : 0.001f; }

void Time::BeginFrame() {
    FrameTimes& times = Times();
    const double now = Clock::Current().Seconds();
    const double elapsed = now - times.unscaled;
    // After a stall of 2 seconds game time moves by a third of a second at scale 1, while the
    // unscaled delta reports all 2.
    const double scaled = std::min(elapsed, kLongestFrame) * times.scale;
    times.unscaled = now;
    times.unscaledDelta = static_cast<float>(elapsed);
    times.game += scaled;
    times.delta = static_cast<float>(scaled);
    ++times.frame;
}

bool Time::NextFixedStep() {
    FrameTimes& times = Times();
    // The remainder carries over: with 0.05 of game time and steps of 0.02, two steps run and 0.01
    // waits for a later frame.
    times.inFixedStep = times.fixed + times.fixedDelta <= times.game;
    if (times.inFixedStep) times.fixed += times.fixedDelta;
    return times.inFixedStep;
}

}  // namespace kavrix
