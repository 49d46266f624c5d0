/*
 * Collects the behaviours that need a rebuild and works them off in rounds, layout before
 * graphics. Registering only appends to a queue and sets a flag on the element; PerformUpdate then
 * moves each queue into a shared buffer with Take and walks that with RunStage. As the flags are
 * cleared before the walk, a rebuild can queue its own element again for a later pass. The queues
 * and the phase live in one object per run.
 */
#include "engine/canvas/canvas_update_registry.h"

#include "engine/base/engine_log.h"
#include "engine/base/per_run.h"
#include "engine/base/scope_exit.h"
#include "engine/canvas/canvas_system.h"

namespace kavrix {

namespace {

// Enough for a glyph atlas to go through all its sizes; what keeps queueing itself waits for the next frame.
constexpr int kMostRounds = 8;

}  // namespace

struct CanvasUpdateRegistry::Queues {
    enum class Phase { Idle, Layout, Graphics };

    // It is the canvas system that empties the queues every frame.
    Queues() { PerRun<CanvasSystem>(); }

    // Two queues with a flag each, so one element can wait for both kinds of rebuild.
    Queue layout;
    Queue graphics;
    Queue taken;
    Phase phase = Phase::Idle;
};

void CanvasUpdateRegistry::RegisterForLayoutRebuild(UIBehaviour& element) {
    Enqueue(PerRun<Queues>().layout, element, &UIBehaviour::_queuedForLayout);
}

void CanvasUpdateRegistry::RegisterForGraphicRebuild(UIBehaviour& element) {
    Enqueue(PerRun<Queues>().graphics, element, &UIBehaviour::_queuedForGraphics);
}

// Without a layout system there are no hooks, and the call does nothing.
void CanvasUpdateRegistry::MarkLayoutForRebuild(RectTransform& rect) {
    const auto* hooks = FindPerRun<LayoutHooks>();
    if (hooks && hooks->markForRebuild) hooks->markForRebuild(rect);
}

bool CanvasUpdateRegistry::IsRebuildingLayout() { return PerRun<Queues>().phase == Queues::Phase::Layout; }

bool CanvasUpdateRegistry::IsRebuildingGraphics() { return PerRun<Queues>().phase == Queues::Phase::Graphics; }

void CanvasUpdateRegistry::PerformUpdate() {
    Queues& queues = PerRun<Queues>();
    // A nested call would overwrite the buffer that the outer one is walking.
    if (queues.phase != Queues::Phase::Idle) return;
    const ScopeExit done([&] { queues.phase = Queues::Phase::Idle; });

    for (int round = 0; round < kMostRounds; ++round) {
        queues.phase = Queues::Phase::Layout;
        Take(queues.layout, queues.taken, &UIBehaviour::_queuedForLayout);
        RunStage(queues.taken, CanvasUpdate::Prelayout);
        if (const auto& rebuild = PerRun<LayoutHooks>().rebuildMarked) Guarded("layout", rebuild);
        RunStage(queues.taken, CanvasUpdate::PostLayout);

        // Graphics are taken only now, so those queued by this round's layout are still made in
        // the same round; layout queued by a graphic waits for the next.
        queues.phase = Queues::Phase::Graphics;
        Take(queues.graphics, queues.taken, &UIBehaviour::_queuedForGraphics);
        RunStage(queues.taken, CanvasUpdate::PreRender);
        if (queues.layout.empty() && queues.graphics.empty()) break;
    }
}

void CanvasUpdateRegistry::Enqueue(Queue& queue, UIBehaviour& element, bool UIBehaviour::*queued) {
    // The flag spares a search of the queue: a second request finds it set and adds nothing.
    if (!std::exchange(element.*queued, true)) queue.emplace_back(element);
}

// Copies instead of swapping, so that each buffer keeps the size that it needs.
void CanvasUpdateRegistry::Take(Queue& queue, Queue& taken, bool UIBehaviour::*queued) {
    taken.assign(queue.begin(), queue.end());
    queue.clear();
    for (const auto& handle : taken) {
        if (UIBehaviour* element = handle.get()) element->*queued = false;
    }
}

void CanvasUpdateRegistry::RunStage(const Queue& elements, CanvasUpdate stage) {
    for (const auto& handle : elements) {
        UIBehaviour* element = handle.get();
        // An element that is inactive by now is dropped, not kept for later; its flag is already
        // clear, so it can be queued again.
        if (element && element->IsActive()) Guarded("canvas rebuild", [&] { element->Rebuild(stage); });
    }
}

}  // namespace kavrix
