/*
 * Sets up a run, drives its frames and takes it down again. Tick fixes the order in which
 * behaviours, routines and the hooks of each phase get their turn, and code in those places can
 * rely on it. The constructor and destructor are ordered as well, since later steps use what
 * earlier ones set up or have not yet removed.
 */
#include "engine/engine.h"

#include "engine/base/engine_log.h"
#include "engine/base/frame_hook.h"
#include "engine/base/frame_time.h"
#include "engine/base/scope_exit.h"
#include "engine/base/service.h"
#include "engine/device/preferences.h"
#include "engine/engine_types.h"
#include "engine/gui/gui_system.h"
#include "engine/reflect/type.h"
#include "engine/scene/behaviour_lists.h"
#include "engine/scene/layers.h"
#include "engine/scene/routine_scheduler.h"
#include "engine/scene/world.h"

namespace kavrix {
namespace {

void RunPhases(std::initializer_list<FramePhase> phases) {
    for (const FramePhase phase : phases) FrameHook::Run(phase);
}

}  // namespace

Engine::Engine(ApplicationSettings settings, std::shared_ptr<Clock> clock) {
    // The clock has to be in place before Time is first used below.
    if (clock) Provide<Clock>(std::move(clock));
    Application::settings() = std::move(settings);
    Time::frameCount();  // the first frame's time counts from here
    RegisterEngineTypes(TypeRegistry::Instance());
    GuiSystem::Start();
    if (const auto& app = Application::settings().appDirectory; !app.empty()) {
        Guarded("layers.json", [&] { LayerMask::LoadNames(app / "layers.json"); });
    }
}

Engine::~Engine() {
    // The quit notice goes out while the objects still exist, and the state of the run is reset
    // last, after the steps that use it.
    BehaviourLists::NotifyQuit();
    World::Current().DestroyEverything();
    ResetRunState();
}

void Engine::Tick() {
    using enum FramePhase;
    using Point = RoutineScheduler::Point;
    // This throws before the guard below exists, so a nested call leaves the flag of the outer
    // frame set.
    if (std::exchange(_inFrame, true)) throw std::logic_error("a frame cannot run inside a frame");
    const ScopeExit over([this] { _inFrame = false; });
    BehaviourLists& behaviours = BehaviourLists::Current();
    RoutineScheduler& routines = RoutineScheduler::Current();

    Time::BeginFrame();
    EngineLog::DeliverPending();
    RunPhases({Window, Messages, Loading, Input, UiEvents});
    // Depending on the time that has passed, this may run several times in a frame or not at all.
    while (Time::NextFixedStep()) {
        behaviours.RunFixedUpdates();
        FrameHook::Run(Physics);
        routines.Resume(Point::FixedStep);
    }
    behaviours.RunStarts();
    behaviours.RunUpdates();
    routines.Resume(Point::Update);
    FrameHook::Run(Animation);
    behaviours.RunStarts();  // what this frame made has started by the time it is drawn
    behaviours.RunLateUpdates();
    RunPhases({Effects, CanvasRebuild, Draw, Gui, AboveGui, Capture});
    routines.Resume(Point::EndOfFrame);
    FrameHook::Run(Present);
    // Destruction waits until the frame has been presented, after the last phase and routine.
    World::Current().DestroyDue();
    World::Current().FreeMemory();
}

void Engine::NotifyPause(bool paused) {
    BehaviourLists::NotifyPause(paused);
    if (paused) Preferences::Save();  // a paused application may be ended without notice
}

void Engine::NotifyFocus(bool focused) { BehaviourLists::NotifyFocus(focused); }

}  // namespace kavrix
