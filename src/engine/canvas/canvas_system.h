// The canvases' part in the frame: after the late updates it fits the roots to the screen, has everything dirty
// rebuilt and brings the batches up to date; then it hands them to the cameras and draws the overlays. One per run.
#pragma once

#include <vector>

#include "engine/base/frame_hook.h"
#include "engine/canvas/canvas.h"
#include "engine/render/draw_list.h"

namespace kavrix {

class CanvasSystem final : public RenderSource {
public:
    void Add(Canvas& canvas) { _canvases.emplace_back(canvas); }
    void Remove(Canvas& canvas) { std::erase(_canvases, Handle<Canvas>(canvas)); }

    void UpdateCanvases();

    void Submit(DrawList& list) override;
    void DrawOverlay() override;
    void DrawAboveGui() override;

private:
    // A canvas that is sorted by itself and not hidden.
    struct Shown {
        Handle<Canvas> canvas;
        Handle<Canvas> root;
        int sortingOrder;
        int instanceId;
    };

    void PrepareBatches();
    void DrawScreenCanvases(bool aboveGui);

    std::vector<Handle<Canvas>> _canvases;  // the active ones
    std::vector<Shown> _shown;              // back to front
    FrameHook _hook{FramePhase::CanvasRebuild, "canvas rebuild", [this] {
                        UpdateCanvases();
                        PrepareBatches();
                    }};
};

}  // namespace kavrix
