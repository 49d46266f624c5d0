// What must be rebuilt before the next picture. Changes only queue their behaviour; once a frame, or on
// Canvas::ForceUpdateCanvases, layout is settled and then meshes and materials are made, each once.
#pragma once

#include <functional>
#include <vector>

#include "engine/canvas/ui_behaviour.h"

namespace kavrix {

// How the layout system joins in: `PerRun<LayoutHooks>()`, filled once there is anything that controls a layout.
struct LayoutHooks {
    std::function<void(RectTransform&)> markForRebuild;
    std::function<void()> rebuildMarked;
};

class CanvasUpdateRegistry {
public:
    // Rebuild(Prelayout) and Rebuild(PostLayout) will be called, if the behaviour is active then.
    static void RegisterForLayoutRebuild(UIBehaviour& element);
    // Likewise Rebuild(PreRender).
    static void RegisterForGraphicRebuild(UIBehaviour& element);
    // What the rectangle wants of the layout around it may have changed.
    static void MarkLayoutForRebuild(RectTransform& rect);

    static bool IsRebuildingLayout();
    static bool IsRebuildingGraphics();

    // What a rebuild queues is rebuilt too, for a few rounds. Does nothing when called from within a rebuild.
    static void PerformUpdate();

private:
    struct Queues;
    using Queue = std::vector<Handle<UIBehaviour>>;

    static void Enqueue(Queue& queue, UIBehaviour& element, bool UIBehaviour::*queued);
    static void Take(Queue& queue, Queue& taken, bool UIBehaviour::*queued);
    static void RunStage(const Queue& elements, CanvasUpdate stage);
};

}  // namespace kavrix
