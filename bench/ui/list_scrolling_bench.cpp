// A recycling list must cost the same however many entries it stands for. On the null device.
#include <nlohmann/json.hpp>

#include "app/shell/game_types.h"
#include "engine/assets/asset_document.h"
#include "engine/engine.h"
#include "engine/reflect/type.h"
#include "engine/scene/object_tree.h"
#include "support/bench.h"
#include "support/canvas_builder.h"
#include "support/game/list_layout.h"
#include "ui/widgets/infinite_scroll.h"

namespace kavrix {
namespace {

using namespace test;

constexpr int kSweepFrames = 100;
constexpr float kUnitsPerFrame = 40;

// Makes a list near the middle of its entries and lets it settle. The callback keeps a reference
// to `fills`, so the caller's counter must outlive the list's updates.
InfiniteScroll& MakeList(Engine& engine, Canvas& canvas, int entries, int& fills) {
    GameObject& object = Instantiate(*LoadPrefab(ParseJson(ListLayout(true))), &canvas.transform());
    InfiniteScroll& list = *object.GetComponent<InfiniteScroll>();
    list.OnUpdateData = [&fills](int index, Handle<RectTransform> item) {
        item->GetComponent<Text>()->SetText(Format("{0:D6}", index));
        ++fills;
    };
    list.SetMaxCount(entries);
    // 100 entries start at 30 and 100,000 at 49,980, so that the short list can also move forty
    // entries without meeting its end.
    list.ResetByIndex(entries / 2 - 20);
    for (int frame = 0; frame < 10; ++frame) engine.Tick();
    return list;
}

// Forty entries on, and back.
void Sweep(Engine& engine, InfiniteScroll& list) {
    // 100 frames of 40 units make 4,000 units each way. The content ends where it began, so that
    // repeated sweeps do not wander off.
    for (const float step : {kUnitsPerFrame, -kUnitsPerFrame}) {
        for (int frame = 0; frame < kSweepFrames; ++frame) {
            list.content->SetAnchoredPosition(list.content->anchoredPosition() + Vector2{0, step});
            engine.Tick();
        }
    }
}

const bench::Case kScrolling("widgets/recycling list", [](bench::Report& report) {
    Engine engine({}, std::make_shared<VirtualClock>());
    RegisterGameTypes(TypeRegistry::Instance());
    Canvas& canvas = MakeCanvas();
    int longFills = 0, shortFills = 0;
    InfiniteScroll& longList = MakeList(engine, canvas, 100'000, longFills);
    InfiniteScroll& shortList = MakeList(engine, canvas, 100, shortFills);
    Sweep(engine, longList);
    Sweep(engine, shortList);
    // Too few fills mean that the content moved without entries being renewed, and unequal counts
    // that the two sides did different work, which would make the ratio meaningless.
    if (longFills < 70 || longFills != shortFills) report.Fail("sweep", "the lists did not scroll alike");

    const auto only = [&](InfiniteScroll& shown) {
        return [&, chosen = &shown] {
            // Both lists share one engine, so a tick would also pay for the other list if it
            // stayed active.
            for (InfiniteScroll* list : {&longList, &shortList}) list->gameObject().SetActive(list == chosen);
            // The switch is paid for here, before the timed sweeps.
            engine.Tick();
        };
    };
    report.Ratio(
        "scrolling 100,000 entries over 100", 1.2, [&] { Sweep(engine, longList); }, [&] { Sweep(engine, shortList); },
        {.beforeOurs = only(longList), .beforeReference = only(shortList)});
    // With a limit of 1, the long list may not hold more item objects than the short one.
    report.Figure("objects of the long list over the short one",
                  static_cast<double>(longList.content->childCount()) / shortList.content->childCount(), 1);
});

}  // namespace
}  // namespace kavrix
