/*
 * Keeps the run's stack of window layers and passes frames and key clicks through it from the top
 * down. Build fills the per-run array, and until then Find gives null and the loops skip the empty
 * places. Key holds live in the same per-run state, and ProcessKeyClick asks them before it offers
 * a key to a layer.
 */
#include "app/services/gui_layers.h"

#include <algorithm>
#include <array>
#include <vector>

#include "engine/base/per_run.h"
#include "ui/framework/proxy_wnd_form.h"

namespace kavrix {
namespace {

constexpr int kOrdersPerLayer = 1000;

// In the order of the enum, as GetName uses the layer's number as the index. Layer_Max has a name
// too, although Find knows no such layer.
constexpr std::array kNames{"Layer_System",      "Layer_Teach",   "Layer_Popup", "Layer_Exclusive",
                            "Layer_DefaultFull", "Layer_Default", "Layer_Main",  "Layer_Value",
                            "Layer_ScreenTouch", "Layer_ARView",  "Layer_Max"};

struct Layers {
    std::array<std::shared_ptr<ProxyWndForm>, EGuiLayer::Layer_Max> _proxyWndforms;
    // One entry for each hold, so that a key held twice over is held until both let go.
    std::vector<KeyCode> held;
};

auto& All() { return PerRun<Layers>()._proxyWndforms; }

}  // namespace

std::string EGuiLayer::GetName(int layer) {
    return layer >= 0 && layer < std::ssize(kNames) ? kNames[layer] : std::to_string(layer);
}

// Built from the bottom, so that depth grows towards the top: Layer_ARView gets 0, Layer_Main 3000
// and Layer_System 9000.
void GuiLayers::Build() {
    for (int layer = EGuiLayer::Layer_Max - 1, depth = 0; layer >= 0; --layer, depth += kOrdersPerLayer) {
        All()[layer] = std::make_shared<ProxyWndForm>(EGuiLayer::GetName(layer), depth);
    }
}

ProxyWndForm* GuiLayers::Find(int layer) {
    return layer >= 0 && layer < EGuiLayer::Layer_Max ? All()[layer].get() : nullptr;
}

ProxyWndForm& GuiLayers::Get(int layer) {
    ProxyWndForm* found = Find(layer);
    if (!found) throw std::logic_error("there is no UI layer " + EGuiLayer::GetName(layer));
    return *found;
}

void GuiLayers::Update(float dTime) {
    for (const auto& layer : All()) {
        if (layer) layer->Update(dTime);
    }
}

void GuiLayers::ProcessKeyClick(KeyCode key) {
    if (IsHeld(key)) return;
    for (const auto& layer : All()) {
        if (layer && layer->ProcessKeyClick(key)) return;
    }
}

GuiLayers::KeyHold::KeyHold(KeyCode key) : _key(key) { PerRun<Layers>().held.push_back(key); }

// A hold may go when the run's state no longer exists; then there is nothing to let go of.
GuiLayers::KeyHold::~KeyHold() {
    Layers* layers = FindPerRun<Layers>();
    if (!layers) return;
    // Takes out one entry, not every equal one, so another hold of the same key stays in force.
    if (const auto found = std::ranges::find(layers->held, _key); found != layers->held.end())
        layers->held.erase(found);
}

bool GuiLayers::IsHeld(KeyCode key) {
    const std::vector<KeyCode>& held = PerRun<Layers>().held;
    return std::ranges::find(held, key) != held.end();
}

}  // namespace kavrix
