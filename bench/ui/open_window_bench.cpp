// Opening a window must cost no more than its layout is large.
#include <memory>
#include <nlohmann/json.hpp>
#include <vector>

#include "app/shell/game_types.h"
#include "engine/base/clock.h"
#include "engine/base/format.h"
#include "engine/engine.h"
#include "engine/reflect/type.h"
#include "engine/scene/object_tree.h"
#include "support/bench.h"
#include "support/game/ui_stage.h"
#include "ui/framework/wnd_form.h"

namespace kavrix {
namespace {

// Rows of two objects: a button, and its label.
std::shared_ptr<Prefab> MakeLayout(int objects) {
    std::string rows;
    for (int row = 0; row < objects / 2; ++row) {
        rows += Format(R"({0}{{"name": "Row {1}", "rect": {{"sizeDelta": [30, 26], "anchoredPosition": [{2}, {3}]}},
            "components": [{{"type": "ZVK_Image"}}, {{"type": "WndClickMethod", "_methodName": "OnSlotClick"}}],
            "children": [{{"rect": {{}}, "components": [{{"type": "Engine.Text", "text": "{1}"}}]}}]}})",
                       row == 0 ? "" : ",", row, row % 40 * 32 - 620, row / 40 * 28 - 340);
    }
    return LoadPrefab(Json::parse(test::LayoutJson("", rows)));
}

const bench::Case kOpenWindow("windows/open", [](bench::Report& report) {
    Engine engine({}, std::make_shared<VirtualClock>());
    RegisterGameTypes(TypeRegistry::Instance());
    ProxyWndForm& layer = test::UiStage::Create().layer();
    // From the loaded layouts to their first picture, and their end.
    const auto openAndClose = [&](const std::shared_ptr<Prefab>& layout, int windows) {
        std::vector<std::shared_ptr<WndForm>> opened;
        for (int i = 0; i < windows; ++i) {
            opened.push_back(std::make_shared<WndForm>(false));
            layer.CreateWndFormAsync(*opened.back(), layout, 0, nullptr, false, false);
        }
        engine.Tick();
        for (const auto& wnd : opened) {
            if (!wnd->IsActive()) report.Fail("open", "a window was not created");
            wnd->Destroy();
        }
        engine.Tick();
    };
    // Both sides open 2,000 objects, so that both meet the same memory and caches: what is left over is work that
    // grows faster than a window does.
    const auto large = MakeLayout(2000), small = MakeLayout(200);
    report.Ratio(
        "a window of 2,000 objects against ten of 200 open together", 1.2, [&] { openAndClose(large, 1); },
        [&] { openAndClose(small, 10); });
});

}  // namespace
}  // namespace kavrix
