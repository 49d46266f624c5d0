/*
 * Measures the frame rate and counts visible objects, keeping both in one state per run that the
 * accessors read. init adds the two watchers and must come before tick, which updates them in the
 * order they were added. The rate is renewed about once a second, the count on each tick. Unless
 * bShowReal is set, a low rate is raised before it is stored, so fps and fpsv both give the raised
 * figure.
 */
#include "devtools/watchers/debug_watcher_mgr.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/vq_random.h"
#include "engine/base/format.h"
#include "engine/base/frame_time.h"
#include "engine/base/per_run.h"
#include "engine/render/renderer.h"
#include "engine/scene/game_object.h"

namespace kavrix {
namespace {

struct Watchers {
    bool st_is_initialized = false;
    std::vector<std::unique_ptr<DebugWatcherMgr::WatcherBase>> st_watchers;

    float _fps = 15;
    std::string st_fps;
    bool _bShowReal = false;
    int _drawcalls = 0;
    bool _bEnable = false;
};

Watchers& State() { return PerRun<Watchers>(); }

class WatchFramesPerSecond : public DebugWatcherMgr::WatcherBase {
public:
    void update() override {
        const float now = Time::realtimeSinceStartup();
        const float elapsed = now - std::exchange(_lastSample, now);
        if (elapsed <= 0) return;
        ++_frames;
        _accum += 1 / elapsed;
        _timeleft -= elapsed;
        if (_timeleft > 0) return;
        // The mean of the single frames' rates, not frames over time: frames of 0.01 and 0.04
        // seconds give (100 + 25) / 2 = 62.5, not 40.
        Report(std::exchange(_accum, 0) / std::exchange(_frames, 0));
        _timeleft = _updateInterval;
    }

private:
    static constexpr float _updateInterval = 1;
    static constexpr float kLowestShownRate = 45;

    static void Report(float rate) {
        if (!State()._bShowReal && rate < kLowestShownRate) {
            // Swaps the whole part for 45 and keeps the fraction: 30.4 becomes 45.4, plus the
            // random step.
            rate += kLowestShownRate - std::trunc(rate) + VqRandom::Random::Randrange(1, 2);
        }
        State()._fps = rate;
        State().st_fps = Format("{0:00.0}", rate);
    }

    float _lastSample = 0;
    float _timeleft = 0;
    float _accum = 0;
    int _frames = 0;
};

class WatchDrawCallsPerSecond : public DebugWatcherMgr::WatcherBase {
public:
    void update() override {
        State()._drawcalls = State()._bEnable ? static_cast<int>(std::ranges::count_if(Renderer::All(), Counts)) : 0;
    }

private:
    // An object counts once, by its first renderer.
    static bool Counts(const Renderer* renderer) {
        const GameObject& object = renderer->gameObject();
        return object.activeInHierarchy() && object.FindComponent<Renderer>() == renderer && renderer->isVisible();
    }
};

}  // namespace

void DebugWatcherMgr::init() {
    if (std::exchange(State().st_is_initialized, true)) return;
    addWatcher(std::make_unique<WatchFramesPerSecond>());
    addWatcher(std::make_unique<WatchDrawCallsPerSecond>());
}

void DebugWatcherMgr::addWatcher(std::unique_ptr<WatcherBase> watcher) {
    State().st_watchers.push_back(std::move(watcher));
}

void DebugWatcherMgr::tick() {
    // A watcher must not call addWatcher from its update, as growing the vector would invalidate
    // this loop.
    for (const auto& watcher : State().st_watchers) watcher->update();
}

const std::string& DebugWatcherMgr::fps() { return State().st_fps; }

float DebugWatcherMgr::fpsv() { return State()._fps; }

bool& DebugWatcherMgr::bShowReal() { return State()._bShowReal; }

std::string DebugWatcherMgr::drawcalls() { return bDrawCallEnable() ? ToText(drawcallsv()) : "-"; }

int DebugWatcherMgr::drawcallsv() { return State()._drawcalls; }

// A reference, so callers switch counting by assigning to it; the number itself follows at the
// next tick.
bool& DebugWatcherMgr::bDrawCallEnable() { return State()._bEnable; }

}  // namespace kavrix
