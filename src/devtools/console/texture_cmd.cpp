/*
 * Takes a snapshot of the loaded textures on request and draws it as a scrolling list with an
 * estimated size for each. Refresh fills the snapshot, V_OnGUI passes its entries to
 * ShowTextureInfo, and each named row adds its size to a shared total that the next pass displays.
 * The row buttons log the materials and renderers that use a texture, or hand it to the comparison
 * window. No snapshot at all, as opposed to an empty one, means that only the two top buttons are
 * drawn.
 */
#include "devtools/console/texture_cmd.h"

#include <algorithm>

#include "app/services/gui_layers.h"
#include "core/vq_debug.h"
#include "engine/base/format.h"
#include "engine/gui/gui.h"
#include "engine/reflect/class_info.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "ui/framework/proxy_wnd_form.h"

namespace kavrix {
namespace {

// Engine objects at or below this id are the engine's own.
constexpr int kFirstListedId = 10000;
// Users are looked up through this property alone, so a texture that a material holds in another
// slot is not reported.
constexpr const char* kMainTexture = "_MainTex";

// Does nothing when the system layer has no form, so the page's buttons can be pressed without a
// comparison window.
void SetCompareTexture(bool show, bool left, const std::shared_ptr<Texture>& texture, const std::string& text) {
    if (ProxyWndForm* layer = GuiLayers::Find(EGuiLayer::Layer_System))
        layer->SetCompareTexture(show, left, texture, text);
}

}  // namespace

// The answers are bits, not bytes, because some formats take less than a byte per pixel. A format
// that falls to the default makes the whole estimate 0.
int TextureCmd::GetBitsPerPixel(int format) {
    switch (format) {
        case 1: return 8;
        case 2: return 16;
        case 3: return 24;
        case 4: return 32;
        case 5: return 32;
        case 7: return 16;
        case 10: return 4;
        case 12: return 8;
        case 13: return 16;
        case 14: return 32;
        case 30: return 2;
        case 31: return 2;
        case 32: return 4;
        case 33: return 4;
        case 34: return 4;
        case 35: return 4;
        case 36: return 8;
        default: return 0;
    }
}

std::int64_t TextureCmd::EstimateBytes(std::int64_t width, std::int64_t height, int bitsPerPixel, int levels) {
    std::int64_t bytes = 0;
    // Multiplying before dividing by 8 keeps formats under one byte from rounding to zero. For
    // 256x256 at 4 bits and two levels this adds 32768 and then 8192, giving 40960.
    for (int level = 0; level < levels; ++level, width /= 2, height /= 2) bytes += height * bitsPerPixel * width / 8;
    return bytes;
}

std::int64_t TextureCmd::CalculateTextureSizeBytes(const Texture& texture) {
    const auto* picture = dynamic_cast<const Texture2D*>(&texture);
    if (!picture) return 0;
    return EstimateBytes(picture->width(), picture->height(), GetBitsPerPixel(static_cast<int>(picture->format())),
                         picture->mipmapCount());
}

// Takes kilobytes, so callers divide their bytes by 1024 first: 1023 gives "1023k" and 1536 gives
// "1.50Mb".
std::string TextureCmd::FormatSizeString(std::int64_t memSizeKB) {
    if (memSizeKB < 1024) return ToText(memSizeKB) + "k";
    return Format("{0:0.00}Mb", static_cast<float>(memSizeKB) / 1024);
}

std::vector<std::shared_ptr<Material>> TextureCmd::FindMaterialsReferencedByTexture(const Texture* texture) {
    std::vector<std::shared_ptr<Material>> found;
    for (const auto& material : Material::All()) {
        // The property is checked first, so the texture is asked only of materials that have one.
        // The match is by address, not by name or content.
        if (material->HasProperty(kMainTexture) && material->GetTexture(kMainTexture).get() == texture) {
            found.push_back(material);
        }
    }
    return found;
}

std::vector<Renderer*> TextureCmd::FindObjsReferencedBy(const Material& material) {
    std::vector<Renderer*> found;
    for (Renderer* renderer : Renderer::All()) {
        // Stops at the first matching slot, so a renderer that uses the material in several slots
        // is listed once.
        if (std::ranges::any_of(renderer->sharedMaterials(),
                                [&](const auto& each) { return each.get() == &material; })) {
            found.push_back(renderer);
        }
    }
    return found;
}

void TextureCmd::Refresh() {
    // Replaces an earlier list with an empty one, so pressing the button again doesn't repeat
    // entries. The list shares ownership of its textures and keeps them alive until it is cleared
    // or the page closes.
    _textures.emplace();
    for (const auto& texture : Texture::All()) {
        if (texture->GetInstanceID() > kFirstListedId) _textures->push_back(texture);
    }
}

void TextureCmd::ClearList() {
    _textures.reset();
    SetCompareTexture(false, false, nullptr, "");
}

void TextureCmd::V_OnGUI() {
    const GuiOptions button{.width = 350 * global_buttonScale, .height = 50 * global_buttonScale};
    Gui::Row([&] {
        if (Gui::Button("Refresh", button)) Refresh();
        if (Gui::Button("Clear", button)) ClearList();
    });
    // Tested after the buttons, so a press on either one takes effect in the same pass.
    if (!_textures) return;
    // The total is the one that the previous pass gathered.
    Gui::Label("total textures:" + ToText(_textures->size()));
    // Reading and zeroing in one step keeps the sum from growing with every pass, since the rows
    // below add to it again. The very first list therefore shows "0k" for one pass.
    Gui::Label("total texture size:" + FormatSizeString(std::exchange(_totalTextureSize, 0) / 1024));
    const auto listed = *_textures;  // a button may clear the list
    Gui::ScrollView(_textureListScrollPos, [&] {
        for (const auto& texture : listed) ShowTextureInfo(texture);
    });
}

std::string TextureCmd::InfoOf(const Texture& texture) {
    // The whole division drops the remainder, so anything under 1024 bytes reads "0k"; 262144
    // bytes read "256k".
    std::string info = Format("{0}x{1}\n{2}", texture.width(), texture.height(),
                              FormatSizeString(CalculateTextureSizeBytes(texture) / 1024));
    if (const auto* picture = dynamic_cast<const Texture2D*>(&texture)) {
        info += " " + EnumName(picture->format()) + " " + ToText(texture.GetInstanceID());
    }
    return info;
}

// Walks all the materials, and all the renderers again for each match, so it runs on a click and
// not while drawing.
void TextureCmd::LogUsers(const Texture& texture) {
    const auto materials = FindMaterialsReferencedByTexture(dynamic_cast<const Texture2D*>(&texture));
    VQDebug::Log(ToText(materials.size()) + " Material match!");
    for (const auto& material : materials) {
        VQDebug::Log("  mat:" + material->name() + " id:" + ToText(material->GetInstanceID()));
        for (const Renderer* renderer : FindObjsReferencedBy(*material))
            VQDebug::Log("     renderer:" + renderer->name());
    }
}

void TextureCmd::ShowTextureInfo(const std::shared_ptr<Texture>& texture) {
    // Leaves before the size is added, so a nameless texture counts in the number of textures but
    // not in the total size.
    if (texture->name().empty()) return;
    _totalTextureSize += CalculateTextureSizeBytes(*texture);
    const std::string info = InfoOf(*texture);
    Gui::Row([&] {
        Gui::Image(texture, {.width = 64, .height = 64});
        Gui::Label("[" + texture->name() + "]", {.width = 150});
        Gui::Label(info);
        if (Gui::Button("find", {.width = 64, .height = 64})) LogUsers(*texture);
        const std::string caption = Format("[{0}]\n{1}", texture->name(), info);
        // The second argument picks the side: true for left, false for right.
        if (Gui::Button("show left", {.width = 100, .height = 64})) SetCompareTexture(true, true, texture, caption);
        if (Gui::Button("show right", {.width = 100, .height = 64})) SetCompareTexture(true, false, texture, caption);
    });
}

}  // namespace kavrix
