/*
 * Fills one side of the comparison window per call, so showing a pair takes two calls, and the
 * other side keeps what it had. Hiding leaves the window in existence for a later call, while
 * Escape destroys it.
 */
#include "devtools/console/wnd_form_compare_texture.h"

#include "engine/canvas/raw_image.h"
#include "engine/canvas/text.h"
#include "engine/reflect/type.h"
#include "engine/render/texture.h"

namespace kavrix {

void WndForm_CompareTexture::SetTextureData(bool bShow, bool bLeft, const std::shared_ptr<Texture>& texture,
                                            const std::string& text) {
    if (!bShow) {
        SetShow(false);
    } else if (!IsShow()) {
        // Reached only when the window is hidden, so filling the second side doesn't show it
        // again.
        SetShow(true);
    }
    const Handle<Text> caption = bLeft ? _TextLeft : _TextRight;
    const Handle<RawImage> image = bLeft ? _TextureLeft : _TextureRight;
    // The two handles are tested separately, so a side that lacks its caption still gets its
    // picture, and the reverse.
    if (caption) caption->SetText(text);
    if (image) image->SetTexture(texture);
}

bool WndForm_CompareTexture::V_ProcessKeyClick(KeyCode key) {
    if (key != KeyCode::Escape) return false;
    Destroy();
    return true;
}

void WndForm_CompareTexture::Describe(Type<WndForm_CompareTexture>& type) {
    type.Extends<WndForm>()
        .Field("_TextLeft", &WndForm_CompareTexture::_TextLeft, Native)
        .Field("_TextRight", &WndForm_CompareTexture::_TextRight, Native)
        .Field("_TextureLeft", &WndForm_CompareTexture::_TextureLeft, Native)
        .Field("_TextureRight", &WndForm_CompareTexture::_TextureRight, Native)
        .Method("SetTextureData", &WndForm_CompareTexture::SetTextureData);
}

}  // namespace kavrix
