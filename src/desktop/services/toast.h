// A short notice at the bottom of the screen, over everything else. It takes no input and goes by itself.
#pragma once

#include <string>

#include "engine/base/frame_hook.h"
#include "engine/reflect/handle.h"

namespace kavrix {

class GameObject;

class Toast {
public:
    static constexpr double kSeconds = 2.5;

    // Replaces the one that is showing.
    void Show(const std::string& text, double seconds = kSeconds);
    void Hide();
    bool isShowing() const { return static_cast<bool>(_root); }

private:
    void HideWhenDue();

    Handle<GameObject> _root;
    double _end = 0;
    FrameHook _hook{FramePhase::Animation, "Toast", [this] { HideWhenDue(); }};
};

}  // namespace kavrix
