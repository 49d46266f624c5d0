// The run's ten layers of windows. The scene entry builds and drives them; whoever opens a window finds its layer here.
#pragma once

#include <string>

#include "engine/device/key_code.h"

namespace kavrix {

class ProxyWndForm;

// From the top to the bottom.
struct EGuiLayer {
    enum : int {
        Layer_System,
        Layer_Teach,
        Layer_Popup,
        Layer_Exclusive,
        Layer_DefaultFull,
        Layer_Default,
        Layer_Main,
        Layer_Value,
        Layer_ScreenTouch,
        Layer_ARView,
        Layer_Max,
    };

    // The number itself, where it has no name.
    static std::string GetName(int layer);
};

class GuiLayers {
public:
    // Throws when there is no UI root.
    static void Build();

    // For a number that is no layer's, and before they are built, the first is null and the second throws.
    static ProxyWndForm* Find(int layer);
    static ProxyWndForm& Get(int layer);

    // Both go from the top down; the key stops at the layer that takes it.
    static void Update(float dTime);
    static void ProcessKeyClick(KeyCode key);
};

}  // namespace kavrix
