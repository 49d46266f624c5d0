// The developers' overlay: frame rate, visible renderers and the build. The launch process opens it for the whole run.
#pragma once

#include "ui/windows/findable_wnd_form.h"

namespace kavrix {

class Text;

class WndForm_DevelopWnd final : public FindableWndForm<WndForm_DevelopWnd> {
public:
    WndForm_DevelopWnd() : FindableWndForm(true) {}

    std::string GetPrefab(WndFormID id, const ArgList&) override { return BuiltInPrefab(id); }
    static void Describe(Type<WndForm_DevelopWnd>& type);

private:
    bool V_Create(const ArgList& args) override;
    void V_Update(float dTime) override;
    // It lies over everything and never closes, so a key that it took would reach no other window.
    bool V_ProcessKeyClick(KeyCode) override { return false; }

    Handle<Text> _FPS;
    Handle<Text> _BuildVer;
    Handle<Text> _DrawCall;
};

}  // namespace kavrix
