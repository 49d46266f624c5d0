/*
 * Compares a hundred frames with 10,000 empty behaviours in the scene to a hundred with none, on a
 * virtual clock.
 */
#include "engine/engine.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/scene.h"
#include "support/bench.h"

namespace kavrix {
namespace {

struct Idle : Behaviour {};

const bench::Case kIdleComponents("engine/frame", [](bench::Report& report) {
    const auto clock = std::make_shared<VirtualClock>();
    Engine engine({}, clock);
    const auto frames = [&] {
        for (int i = 0; i < 100; ++i) clock->Advance(1.0 / 60), engine.Tick();
    };
    // Clears what the other side left, then runs the frames once untimed, so that creation stays
    // out of the measurement.
    const auto fillWith = [&](int count) {
        Scene::Active().Unload();
        for (int i = 0; i < count; ++i) GameObject::Create().AddComponent<Idle>();
        frames();
    };
    report.Ratio("frame with 10,000 components without hooks", 1.2, frames, frames,
                 {.beforeOurs = [&] { fillWith(10'000); }, .beforeReference = [&] { fillWith(0); }});
});

}  // namespace
}  // namespace kavrix
