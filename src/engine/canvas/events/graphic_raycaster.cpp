/*
 * Finds which UI graphics lie under a screen point, topmost first. Ray casters stay in a per-run
 * list while they are enabled. CastAll goes through that list, asks Cast for the hits on each
 * one's canvas, ranks all of them together and returns them without their ranks. Canvas, camera
 * and graphics are looked up afresh on each call, so only the list has to be kept up to date.
 */
#include "engine/canvas/events/graphic_raycaster.h"

#include <algorithm>
#include <tuple>

#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_renderer.h"
#include "engine/canvas/graphic.h"
#include "engine/canvas/rect_transform_utility.h"
#include "engine/reflect/type.h"
#include "engine/render/camera.h"

namespace kavrix {
namespace {

struct Raycasters {
    std::vector<Handle<GraphicRaycaster>> enabled;
};

// Overlays are drawn after all cameras.
using DrawRank = std::tuple<float, int, int, int>;
// Compared from left to right, so a later number counts only when those before it are equal: a hit
// at camera depth 1 beats one at depth 0 whatever their sorting orders. Infinity puts a canvas
// without a camera ahead.
DrawRank RankOf(const Canvas& canvas, const RaycastResult& hit) {
    const Camera* camera = canvas.eventCamera();
    return {camera ? camera->depth() : Mathf::Infinity, canvas.sortingOrder(), canvas.renderOrder(), hit.depth};
}

// A dot product of zero, a graphic seen edge-on, counts as the back too.
bool ShowsItsBack(const Graphic& graphic, const Camera* camera) {
    const Vector3 sight = camera ? camera->transform().forward() : Vector3::forward();
    return Vector3::Dot(sight, graphic.transform().forward()) <= 0;
}

}  // namespace

std::vector<RaycastResult> GraphicRaycaster::CastAll(Vector2 position) {
    std::vector<std::pair<DrawRank, RaycastResult>> ranked;
    for (const auto& raycaster : PerRun<Raycasters>().enabled) {
        Canvas* canvas = raycaster->canvas();
        if (!canvas) continue;
        for (const RaycastResult& hit : raycaster->Cast(*canvas, position))
            ranked.emplace_back(RankOf(*canvas, hit), hit);
    }
    // Greater ranks come first. Being stable, the sort leaves equal ranks in the order in which
    // they were cast.
    std::ranges::stable_sort(ranked, [](const auto& a, const auto& b) { return a.first > b.first; });

    std::vector<RaycastResult> hits;
    for (const auto& [rank, hit] : ranked) hits.push_back(hit);
    return hits;
}

std::vector<RaycastResult> GraphicRaycaster::Cast(Canvas& canvas, Vector2 position) {
    std::vector<RaycastResult> hits;
    const Camera* camera = canvas.eventCamera();
    for (Graphic* graphic : canvas.graphics()) {
        if (!graphic->raycastTarget() || graphic->canvasRenderer().cull()) continue;
        if (!RectTransformUtility::RectangleContainsScreenPoint(graphic->rectTransform(), position, camera)) continue;
        // The graphic's own Raycast has the last word, and is asked only about points inside its
        // rectangle.
        if ((ignoreReversedGraphics && ShowsItsBack(*graphic, camera)) || !graphic->Raycast(position, camera)) continue;
        hits.push_back({graphic->gameObject(), this, graphic->depth(), position});
    }
    return hits;
}

Canvas* GraphicRaycaster::canvas() const { return gameObject().FindComponent<Canvas>(); }
Camera* GraphicRaycaster::eventCamera() const { return canvas() ? canvas()->eventCamera() : nullptr; }

void GraphicRaycaster::OnEnable() { PerRun<Raycasters>().enabled.push_back(this); }

void GraphicRaycaster::OnDisable() {
    // FindPerRun can answer null, and then there is no list to leave.
    if (auto* raycasters = FindPerRun<Raycasters>()) std::erase(raycasters->enabled, this);
}

void GraphicRaycaster::Describe(Type<GraphicRaycaster>& type) {
    type.Extends<UIBehaviour>()
        .Field("ignoreReversedGraphics", &GraphicRaycaster::ignoreReversedGraphics, Stored | Script)
        .Property("eventCamera", &GraphicRaycaster::eventCamera);
}

}  // namespace kavrix
