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

    // Both go from the top down; the key stops at the layer that takes it, and a held key reaches none.
    static void Update(float dTime);
    static void ProcessKeyClick(KeyCode key);

    // A window keeps a key from those below it by taking it in V_ProcessKeyClick, as the skill editor on the top layer
    // takes Escape. A developer's tool over the game that is no window, such as a panel of the immediate-mode GUI,
    // holds the key instead, for as long as it is open: it reads the key itself, and no window hears it until the last
    // hold of it has gone.
    class KeyHold {
    public:
        explicit KeyHold(KeyCode key);
        ~KeyHold();
        KeyHold(const KeyHold&) = delete;
        KeyHold& operator=(const KeyHold&) = delete;

    private:
        KeyCode _key;
    };

private:
    static bool IsHeld(KeyCode key);
};

}  // namespace kavrix
