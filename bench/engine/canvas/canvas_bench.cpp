// What a screen costs while little or nothing on it changes, on the null device.
#include "engine/base/format.h"
#include "engine/canvas/canvas_group.h"
#include "engine/engine.h"
#include "support/bench.h"
#include "support/canvas_builder.h"

namespace kavrix {
namespace {

using namespace test;

// Cells stand 40 to a row, 32 by 28 apart and 30 by 26 in size, so neighbours never overlap: index
// 41 lies at (32, 28).
Rect Cell(int index) { return {static_cast<float>(index % 40) * 32, static_cast<float>(index / 40) * 28, 30, 26}; }

// The atlas is 256 wide and holds 16 tiles, so index 17 shows the same tile as index 1.
std::shared_ptr<Sprite> SpriteOf(const std::shared_ptr<Texture2D>& atlas, int index) {
    return std::make_shared<Sprite>(atlas, Rect{static_cast<float>(index % 16) * 16, 0, 16, 16});
}

const bench::Case kBusyScreen("canvas/2000 graphics", [](bench::Report& report) {
    Engine engine({}, std::make_shared<VirtualClock>());
    Canvas& canvas = MakeCanvas();
    auto& group = canvas.gameObject().AddComponent<CanvasGroup>();
    const auto atlas = std::make_shared<Texture2D>(256, 16);
    Text* label = nullptr;
    for (int i = 0; i < 1000; ++i) {
        label = &PutText(PutImage(canvas, Cell(i), Color::white(), SpriteOf(atlas, i)), {0, 0, 30, 26},
                         Format("{0}", i), 12);
    }
    // Clears the counters, makes the change and runs one frame, so the result is the rebuilds of
    // that frame alone.
    const auto meshesAfter = [&](const bench::Work& change) {
        PerRun<GraphicStats>() = {};
        change();
        engine.Tick();
        return static_cast<double>(PerRun<GraphicStats>().meshRebuilds);
    };
    // 1,000 images and 1,000 labels make at least 2,000 meshes; without this check, the zeros
    // below could come from a screen that was never built.
    if (meshesAfter([] {}) < 2000) report.Fail("first frame", "the graphics were not built");
    engine.Tick();

    report.Figure("meshes rebuilt on a still screen", meshesAfter([] {}), 0);
    report.Figure("allocations of a still frame", static_cast<double>(bench::CountAllocations([&] { engine.Tick(); })),
                  0);
    // The label is the last one made and reads 999, so the new text is a real change.
    report.Figure("meshes rebuilt for one changed label", meshesAfter([&] { label->SetText("7"); }), 1);
    // The group covers all 2,000 graphics, so a fade that touched their meshes would show at once.
    report.Figure("meshes rebuilt in a step of a fade", meshesAfter([&] { group.SetAlpha(0.5f); }), 0);
});

const bench::Case kOneAtlas("canvas/one atlas", [](bench::Report& report) {
    Engine engine({}, std::make_shared<VirtualClock>());
    Canvas& canvas = MakeCanvas();
    const auto atlas = std::make_shared<Texture2D>(256, 16);
    for (int i = 0; i < 500; ++i) PutImage(canvas, Cell(i), Color::white(), SpriteOf(atlas, i));
    RenderDevice::Current().ResetStats();
    engine.Tick();

    const RenderStats& stats = RenderDevice::Current().stats();
    // Six vertices to an image make 3,000; a low count of draw calls means nothing if images are
    // missing.
    if (stats.vertices != 500 * 6) report.Fail("500 images", "not all of them were drawn");
    report.Figure("draw calls for 500 images of one atlas", static_cast<double>(stats.drawCalls), 1);
});

}  // namespace
}  // namespace kavrix
