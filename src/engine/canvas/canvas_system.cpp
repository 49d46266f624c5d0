/*
 * Keeps the canvases fitted and rebuilt, and takes a sorted snapshot of those to be drawn. Submit
 * and the overlay calls only read that snapshot, so PrepareBatches has to run before them. The two
 * ways of drawing exclude each other: a root that IsOverlay accepts has no camera, and Submit
 * passes over it.
 */
#include "engine/canvas/canvas_system.h"

#include <algorithm>

#include "engine/canvas/canvas_batch.h"
#include "engine/canvas/canvas_update_registry.h"
#include "engine/render/camera.h"

namespace kavrix {

namespace {

// A ScreenSpaceCamera canvas without a camera is drawn as an overlay too.
bool IsOverlay(const Canvas& root) { return root.renderMode() != RenderMode::WorldSpace && !root.eventCamera(); }

}  // namespace

void CanvasSystem::UpdateCanvases() {
    // By index, so that the loop survives a canvas being added while another is fitted.
    for (size_t i = 0; i < _canvases.size(); ++i) {
        if (Canvas* canvas = _canvases[i].get()) canvas->FitToScreen();
    }
    CanvasUpdateRegistry::PerformUpdate();
}

void CanvasSystem::PrepareBatches() {
    _shown.clear();
    for (const auto& handle : _canvases) {
        Canvas* canvas = handle.get();
        // A canvas inside another, without sorting of its own, gets no entry here.
        if (!canvas || Canvas::EnclosingSorted(canvas->gameObject()) != canvas || !canvas->IsShown()) continue;
        _shown.push_back({canvas, canvas->rootCanvas(), canvas->_sortingOrder, canvas->GetInstanceID()});
    }
    // Of equal orders, the canvas that was made first lies below.
    std::ranges::sort(_shown, {}, [](const Shown& shown) { return std::pair(shown.sortingOrder, -shown.instanceId); });
    for (int order = 0; const Shown& shown : _shown) {
        shown.canvas->_renderOrder = order++;
        shown.canvas->_batch->Update(*shown.root);
    }
}

void CanvasSystem::Submit(DrawList& list) {
    for (const auto& [canvas, root, sortingOrder, instanceId] : _shown) {
        // A canvas may have gone since the snapshot was taken. It is the root's layer that counts,
        // even for a nested canvas.
        if (!canvas || !root || !list.SeesLayer(root->gameObject().layer())) continue;
        if (root->renderMode() != RenderMode::WorldSpace && root->eventCamera() != &list.camera()) continue;
        list.Add(*canvas->_batch, 0, {.sortingOrder = sortingOrder, .position = root->transform().position()});
    }
}

void CanvasSystem::DrawOverlay() { DrawScreenCanvases(false); }

void CanvasSystem::DrawAboveGui() { DrawScreenCanvases(true); }

void CanvasSystem::DrawScreenCanvases(bool aboveGui) {
    for (const Shown& shown : _shown) {
        if (!shown.canvas || !shown.root || !IsOverlay(*shown.root) || shown.root->_aboveGui != aboveGui) continue;
        shown.canvas->_batch->Draw();
    }
}

}  // namespace kavrix
