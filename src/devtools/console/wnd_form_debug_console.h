// A small window with the smoothed frame rate, coloured by how good it is. It has no window id, so nothing opens it by
// id; a layout that holds it shows it.
#pragma once

#include "ui/framework/wnd_form.h"

namespace kavrix {

class Text;

class WndForm_DebugConsole final : public WndForm {
public:
    WndForm_DebugConsole() : WndForm(false) {}

    void Init() {}
    void UpdateFPS();
    static void Describe(Type<WndForm_DebugConsole>& type);

private:
    bool V_Create(const ArgList&) override { return true; }
    void V_Update(float dTime) override;
    // It takes no keys.
    bool V_ProcessKeyClick(KeyCode) override { return false; }

    Handle<Text> _fpsText;
    float _fps = -1;
};

}  // namespace kavrix
