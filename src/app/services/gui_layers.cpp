#include "app/services/gui_layers.h"

#include <array>

#include "engine/base/per_run.h"
#include "ui/framework/proxy_wnd_form.h"

namespace kavrix {
namespace {

constexpr int kOrdersPerLayer = 1000;

constexpr std::array kNames{"Layer_System",      "Layer_Teach",   "Layer_Popup", "Layer_Exclusive",
                            "Layer_DefaultFull", "Layer_Default", "Layer_Main",  "Layer_Value",
                            "Layer_ScreenTouch", "Layer_ARView",  "Layer_Max"};

struct Layers {
    std::array<std::shared_ptr<ProxyWndForm>, EGuiLayer::Layer_Max> _proxyWndforms;
};

auto& All() { return PerRun<Layers>()._proxyWndforms; }

}  // namespace

std::string EGuiLayer::GetName(int layer) {
    return layer >= 0 && layer < std::ssize(kNames) ? kNames[layer] : std::to_string(layer);
}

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
    for (const auto& layer : All()) {
        if (layer && layer->ProcessKeyClick(key)) return;
    }
}

}  // namespace kavrix
