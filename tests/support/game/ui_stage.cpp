/*
 * Sets up a UI root with a camera, a mask and a stack of ten layers, for tests of windows without
 * the whole application. Create builds the root from JSON and attaches the stage to it as a
 * component, so the scene object carries it. Update then passes the frame time to the layers, and
 * OfferKey offers them a key.
 */
#include "support/game/ui_stage.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/base/frame_time.h"
#include "engine/canvas/canvas.h"
#include "engine/scene/object_tree.h"

namespace kavrix::test {
namespace {

constexpr int kLayerCount = 10;

// Anchors from 0 to 1 with a size delta of 0 stretch the mask over the whole root, and its colour
// is fully transparent.
constexpr std::string_view kRoot = R"({"name": "GUI_Root", "layer": "UI", "rect": {},
    "components": [{"type": "Engine.Canvas", "renderMode": "ScreenSpaceCamera", "worldCamera": "@Camera"},
                   {"type": "Engine.CanvasScaler", "uiScaleMode": "ScaleWithScreenSize"},
                   {"type": "Engine.GraphicRaycaster"}, {"type": "Engine.EventSystem"},
                   {"type": "WndRoot", "_mask": "@Mask"}],
    "children": [
        {"name": "Camera", "components": [{"type": "Engine.Camera", "orthographic": true, "clearFlags": "SolidColor"}]},
        {"name": "Mask", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
         "components": [{"type": "Engine.Canvas", "overrideSorting": true, "sortingOrder": 30000},
                        {"type": "Engine.GraphicRaycaster"}, {"type": "EmptyGraphic", "color": [0, 0, 0, 0]}]}]})";

}  // namespace

UiStage& UiStage::Create() {
    GameObject& root = Instantiate(*LoadPrefab(Json::parse(kRoot)));
    UiStage& stage = root.AddComponent<UiStage>();
    stage._layers.resize(kLayerCount);
    for (int fromBottom = 0; fromBottom < kLayerCount; ++fromBottom) {
        // Numbers run against the depth: the first layer made is number 9 with order 0, the last
        // is number 0 with order 9000.
        const int number = kLayerCount - 1 - fromBottom;
        stage._layers[number] = std::make_shared<ProxyWndForm>("Layer " + std::to_string(number), fromBottom * 1000);
    }
    Canvas::ForceUpdateCanvases();
    return stage;
}

bool UiStage::OfferKey(KeyCode key) const {
    // Asks from layer 0, the topmost, and stops at the first that takes the key, so those below
    // never see it.
    return std::ranges::any_of(_layers, [key](const auto& layer) { return layer->ProcessKeyClick(key); });
}

void UiStage::Update() {
    for (const auto& layer : _layers) layer->Update(Time::deltaTime());
}

std::string LayoutJson(std::string_view components, std::string_view children) {
    return std::string(R"({"name": "Window", "layer": "UI", "rect": {}, "components": [{"type": "Engine.Canvas"},
                           {"type": "Engine.CanvasGroup"}, {"type": "Engine.GraphicRaycaster"})")
        .append(components.empty() ? "" : ", ")
        .append(components)
        .append(R"(], "children": [)")
        .append(children)
        .append("]}");
}

}  // namespace kavrix::test
