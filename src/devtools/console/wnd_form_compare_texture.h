// Two textures, each with its caption, on panels at the two sides of the screen, which leave the middle to the game's
// dialogs: the console's texture page puts them here. It is opened by id on the system layer, by the scripts or a
// developer, and stays until it is closed.
#pragma once

#include "ui/windows/findable_wnd_form.h"

namespace kavrix {

class RawImage;
class Text;
class Texture;

class WndForm_CompareTexture final : public FindableWndForm<WndForm_CompareTexture> {
public:
    WndForm_CompareTexture() : FindableWndForm(true) {}

    std::string GetPrefab(WndFormID id, const ArgList&) override { return BuiltInPrefab(id); }
    // Hides the window when `bShow` is false, and shows it otherwise; either way the side takes the picture and text.
    void SetTextureData(bool bShow, bool bLeft, const std::shared_ptr<Texture>& texture, const std::string& text);

    static void Describe(Type<WndForm_CompareTexture>& type);

private:
    bool V_Create(const ArgList& args) override { return FindableWndForm::V_Create(args); }
    void V_Update(float) override {}
    // Escape closes it; it takes no other key.
    bool V_ProcessKeyClick(KeyCode key) override;

    Handle<Text> _TextLeft;
    Handle<Text> _TextRight;
    Handle<RawImage> _TextureLeft;
    Handle<RawImage> _TextureRight;
};

}  // namespace kavrix
