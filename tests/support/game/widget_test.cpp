/*
 * Sends inline layouts and generated sprites through the ordinary resource loading: they are
 * written as files among the resources, then loaded by path and instantiated under the canvas.
 */
#include "support/game/widget_test.h"

#include "engine/assets/resources.h"
#include "engine/base/bitmap.h"
#include "engine/base/format.h"
#include "engine/base/text.h"
#include "engine/canvas/events/event_system.h"
#include "engine/canvas/events/graphic_raycaster.h"
#include "engine/scene/prefab.h"
#include "support/canvas_builder.h"

namespace kavrix::test {

WidgetTest::WidgetTest() : canvas(MakeCanvas()) {
    canvas.gameObject().AddComponent<GraphicRaycaster>();
    canvas.gameObject().AddComponent<EventSystem>();
}

GameObject& WidgetTest::Place(std::string_view components, std::string_view children) {
    // Doubled braces come out as single ones, so the root gets an empty "rect" object.
    return PlaceLayout(Format(R"({{"rect": {{}}, "components": [{0}], "children": [{1}]}})", components, children));
}

GameObject& WidgetTest::PlaceLayout(const std::string& json) {
    // Numbered paths, layout1, layout2 and so on, keep one layout from replacing the file of
    // another in the same test.
    const std::string path = Format("layout{0}", ++_layouts);
    AddResources({{path + ".prefab.json", json}});
    const auto layout = Resources::Load<Prefab>(path);
    // Carries the logged errors along, so a typing error in a test's JSON shows its reason.
    if (!layout) throw std::runtime_error("The layout did not load: " + Join(TakeErrors(), "; "));
    return Instantiate(*layout, &canvas.transform());
}

std::string WidgetTest::BlankPng() {
    const Bytes png = Bitmap(8, 4).EncodePng();
    return {png.begin(), png.end()};
}

void WidgetTest::AddSheet(const std::vector<std::string>& names) {
    std::vector<std::string> sprites, entries;
    for (const std::string& name : names) {
        // The sprites share one blank area and differ by name alone; "a" is reached as
        // sheet.png#a. A second call writes the same three files, so name all sprites at once.
        sprites.push_back(Format(R"({{"name": "{0}", "rect": [0, 0, 8, 4]}})", name));
        entries.push_back(Format(R"({{"name": "{0}", "sprite": "sheet.png#{0}"}})", name));
    }
    AddResources({{"sheet.png", BlankPng()},
                  {"sheet.png.meta.json", R"({"sprites": [)" + Join(sprites, ",") + "]}"},
                  {"Atlases/Sheet.prefab.json",
                   R"({"components": [{"type": "WndFormAtlas", "spriteDatas": [)" + Join(entries, ",") + "]}]}"}});
}

std::string WidgetTest::Shown(const GameObject& object) {
    // The object must have an Image.
    const auto& sprite = object.GetComponent<Image>()->sprite();
    return sprite ? sprite->name() : "-";
}

}  // namespace kavrix::test
