// What the start scene and the shell give the window framework, for tests and benchmarks that run without them: a UI
// root with camera, mask and event system, and the ten layers, which are updated in every frame.
#pragma once

#include "engine/scene/behaviour.h"
#include "ui/framework/proxy_wnd_form.h"

namespace kavrix::test {

class UiStage : public Behaviour {
public:
    static constexpr int kSystemLayer = 0;
    static constexpr int kDefaultLayer = 5;  // its sorting orders begin at 4000

    // In the running engine, which owns it. The root is 1280 x 720 units large.
    static UiStage& Create();

    ProxyWndForm& layer(int number = kDefaultLayer) const { return *_layers.at(number); }
    // Offers the key to one layer after another; answers whether it was consumed.
    bool OfferKey(KeyCode key = KeyCode::Escape) const;

private:
    void Update() override;

    std::vector<std::shared_ptr<ProxyWndForm>> _layers;
};

// The JSON of a window's layout. Each argument is the inside of a JSON array: further components of the root, and its
// children.
std::string LayoutJson(std::string_view components = {}, std::string_view children = {});

}  // namespace kavrix::test
