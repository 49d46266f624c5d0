// ContentTest with a UI root, its ten layers and somebody to touch them.
//
//     const auto shop = OpenNative<WndForm_Shop>(LayoutJson(bindings, children));
//     user.Tap(shop->Find("Buy"));
#pragma once

#include "support/game/content_test.h"
#include "support/game/ui_stage.h"
#include "support/user.h"
#include "ui/framework/wnd_form.h"

namespace kavrix::test {

class UiTest : public ContentTest {
protected:
    ProxyWndForm& layer(int number = UiStage::kDefaultLayer) const { return stage->layer(number); }

    // Builds a native window in the default layer from that layout, without the factory and the loader.
    void Build(WndForm& wnd, std::string_view layoutJson, WndFormID id = 0, const ArgList& args = nullptr);
    template <class Window>
    std::shared_ptr<Window> OpenNative(std::string_view layoutJson, WndFormID id = 0, const ArgList& args = nullptr) {
        const auto wnd = std::make_shared<Window>();
        Build(*wnd, layoutJson, id, args);
        return wnd;
    }

    // Makes the module of that name the Lua window of the id, with its layout at "Windows/" + name. The shared module
    // "WndForm" then keeps each native window in its table's field `c`, and bound objects under their names (those
    // with an index above 0 as `name .. index`). The table made last is the module's field `last`.
    void DefineLuaWindow(WndFormID id, std::string_view name);
    // The same, with a built-in layout.
    void DefineLuaWindow(WndFormID id, std::string_view name, std::string_view layoutJson);

    Handle<UiStage> stage = UiStage::Create();
    User user{[this] { RunFrames(); }};
};

}  // namespace kavrix::test
