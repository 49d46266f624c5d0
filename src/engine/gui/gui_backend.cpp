/*
 * Carries one ImGui context through each frame. BeginFrame hands it the screen size, time and
 * input; EndFrame closes the frame and, while the render loop draws, packs the draw lists into one
 * geometry and draws it command by command. Controls and calls to Hold belong between the two.
 * Textures pass through ImGui as raw pointers, so `_held` keeps them alive until EndFrame has
 * drawn. ImGui's y runs down and the engine's up, so positions are flipped both on the way in and
 * out.
 */
#include "engine/gui/gui_backend.h"

#include <imgui.h>
#include <imgui_internal.h>

#include <bit>

#include "engine/base/frame_time.h"
#include "engine/base/scope_exit.h"
#include "engine/device/clipboard.h"
#include "engine/device/input.h"
#include "engine/device/screen.h"
#include "engine/render/graphics.h"
#include "engine/render/material.h"
#include "engine/render/render_loop.h"
#include "engine/render/texture.h"

namespace kavrix {
namespace {

constexpr float kDepthTestAlways = 8;

// Entered in ImGui's KeyMap, so that KeysDown can be indexed by the engine's own key codes. The
// letters serve shortcuts in text fields, such as copy and paste.
constexpr std::pair<ImGuiKey, KeyCode> kKeys[] = {
    {ImGuiKey_Tab, KeyCode::Tab},
    {ImGuiKey_LeftArrow, KeyCode::LeftArrow},
    {ImGuiKey_RightArrow, KeyCode::RightArrow},
    {ImGuiKey_UpArrow, KeyCode::UpArrow},
    {ImGuiKey_DownArrow, KeyCode::DownArrow},
    {ImGuiKey_PageUp, KeyCode::PageUp},
    {ImGuiKey_PageDown, KeyCode::PageDown},
    {ImGuiKey_Home, KeyCode::Home},
    {ImGuiKey_End, KeyCode::End},
    {ImGuiKey_Delete, KeyCode::Delete},
    {ImGuiKey_Backspace, KeyCode::Backspace},
    {ImGuiKey_Enter, KeyCode::Return},
    {ImGuiKey_KeyPadEnter, KeyCode::KeypadEnter},
    {ImGuiKey_Escape, KeyCode::Escape},
    {ImGuiKey_A, KeyCode::A},
    {ImGuiKey_C, KeyCode::C},
    {ImGuiKey_V, KeyCode::V},
    {ImGuiKey_X, KeyCode::X},
    {ImGuiKey_Y, KeyCode::Y},
    {ImGuiKey_Z, KeyCode::Z},
};

constexpr std::pair<ImGuiCol, ImU32> kPalette[] = {
    {ImGuiCol_WindowBg, IM_COL32(24, 27, 35, 242)},
    {ImGuiCol_Border, IM_COL32(66, 74, 94, 200)},
    {ImGuiCol_TitleBg, IM_COL32(33, 38, 50, 255)},
    {ImGuiCol_TitleBgActive, IM_COL32(42, 52, 74, 255)},
    {ImGuiCol_FrameBg, IM_COL32(13, 15, 21, 235)},
    {ImGuiCol_Button, IM_COL32(50, 59, 80, 255)},
    {ImGuiCol_ButtonHovered, IM_COL32(65, 78, 106, 255)},
    {ImGuiCol_ButtonActive, IM_COL32(58, 118, 208, 255)},
    {ImGuiCol_CheckMark, IM_COL32(116, 176, 255, 255)},
    {ImGuiCol_TextSelectedBg, IM_COL32(58, 118, 208, 150)},
    {ImGuiCol_ScrollbarBg, IM_COL32(13, 15, 21, 120)},
    {ImGuiCol_ScrollbarGrab, IM_COL32(72, 82, 106, 255)},
    {ImGuiCol_ScrollbarGrabHovered, IM_COL32(92, 105, 135, 255)},
    {ImGuiCol_ScrollbarGrabActive, IM_COL32(58, 118, 208, 255)},
};

void ApplyLook(ImGuiStyle& style) {
    for (const auto& [part, color] : kPalette) style.Colors[part] = ImGui::ColorConvertU32ToFloat4(color);
    style.WindowRounding = style.ScrollbarRounding = 8;
    style.FrameRounding = 5;
    style.FramePadding = {10, 5};
    style.WindowMinSize = {1, 1};
    style.AntiAliasedLinesUseTex = false;  // the atlas holds glyphs only
}

// Between the engine's screen, whose y runs up, and ImGui's.
Vector2 Flipped(float x, float y) { return {x, Screen::height() - y}; }

}  // namespace

// The context must stay first among the members: the atlas passed to `_fonts` belongs to it, and
// as members are destroyed in reverse, the fonts go before it does.
GuiBackend::GuiBackend()
    : _context(ImGui::CreateContext(), ImGui::DestroyContext),
      _fonts(*ImGui::GetIO().Fonts),
      _material(Material::Create("Kavrix/UI/Default")) {
    RenderLoop::Start();
    _material->SetFloat("_ZTest", kDepthTestAlways);
    ApplyLook(ImGui::GetStyle());

    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = io.LogFilename = nullptr;
    // Lets a draw list pass 65536 vertices even with 16-bit indices: each command then brings a
    // vertex offset, which Append adds.
    io.BackendFlags |= ImGuiBackendFlags_RendererHasVtxOffset;
    io.ConfigWindowsMoveFromTitleBarOnly = true;
    for (const auto& [theirs, ours] : kKeys) io.KeyMap[theirs] = static_cast<int>(ours);
    // ImGui gets a bare pointer to the pasted text, so the string lives in the backend, which must
    // stay at one address.
    io.ClipboardUserData = &_pasted;
    io.SetClipboardTextFn = [](void*, const char* text) { Clipboard::Current().SetText(text); };
    io.GetClipboardTextFn = [](void* pasted) {
        return (*static_cast<std::string*>(pasted) = Clipboard::Current().text()).c_str();
    };
}

// Everything in io must be set before NewFrame reads it, and the fonts refreshed, since NewFrame
// needs a loaded default font.
void GuiBackend::BeginFrame() {
    ImGuiIO& io = ImGui::GetIO();
    io.DisplaySize = ImVec2(Screen::width(), Screen::height());
    // ImGui requires a step above zero, so a frame of no length counts as 0.0001 seconds.
    io.DeltaTime = std::max(Time::unscaledDeltaTime(), 1e-4f);
    FeedInput();
    _fonts.Refresh();
    ImGui::NewFrame();
}

void GuiBackend::EndFrame() {
    // Runs on every way out, and after Draw, as the draw commands point at the held textures.
    const ScopeExit release([this] {
        _held.clear();
        _material->SetTexture("_MainTex", nullptr);
    });
    if (_context->WantTextInputNextFrame == 1) {
        // The caret's lower edge, once flipped, is the rectangle's corner: on a screen 600 high, a
        // caret at y 100 with a font size of 16 spans 484 to 500.
        const Vector2 caret = Flipped(_context->PlatformImePos.x, _context->PlatformImePos.y + _context->FontSize);
        Input::RequestTextInput({caret.x, caret.y, 1, _context->FontSize});
    }
    // Needed even when nothing is drawn, since it also ends ImGui's frame.
    ImGui::Render();
    if (RenderLoop::drawing()) Draw();
}

void* GuiBackend::Hold(std::shared_ptr<Texture> texture) { return _held.emplace_back(std::move(texture)).get(); }

void GuiBackend::FeedInput() {
    ImGuiIO& io = ImGui::GetIO();
    // A finger that has left the screen hovers over nothing.
    const bool pointing = Input::mousePresent() || Input::GetMouseButton(0) || Input::GetMouseButtonUp(0);
    const Vector2 pointer = Flipped(Input::mousePosition().x, Input::mousePosition().y);
    io.MousePos = pointing ? ImVec2(pointer.x, pointer.y) : ImVec2(-FLT_MAX, -FLT_MAX);
    io.MouseDown[0] = Input::GetMouseButton(0);
    io.MouseWheel = Input::mouseScrollDelta().y;
    io.MouseWheelH = -Input::mouseScrollDelta().x;

    // The keystrokes hold the repeats already, so each counts as a fresh press of one frame.
    std::ranges::fill(io.KeysDown, false);
    // Below zero means up, so NewFrame takes a key set below as just pressed, even if it was down
    // a frame ago.
    std::ranges::fill(io.KeysDownDuration, -1.0f);
    io.KeyCtrl = false;
    io.KeyShift = Input::GetKey(KeyCode::LeftShift) || Input::GetKey(KeyCode::RightShift);
    for (const Keystroke& stroke : Input::keystrokes()) {
        io.AddInputCharactersUTF8(stroke.text.c_str());
        // A negative code turns huge in the cast and so falls out of range as well.
        if (const auto key = static_cast<std::size_t>(stroke.key); key < std::size(io.KeysDown))
            io.KeysDown[key] = true;
        io.KeyCtrl |= stroke.control;
        io.KeyShift |= stroke.shift;
    }
}

void GuiBackend::Draw() {
    const ImDrawData& data = *ImGui::GetDrawData();
    const std::span lists(data.CmdLists, data.CmdListsCount);
    _geometry.Clear();
    for (const ImDrawList* list : lists) Append(*list);

    const Graphics::Scope scope;
    Graphics::SetRenderTarget(nullptr);
    Graphics::UsePixelSpace();
    std::size_t first = 0;
    for (const ImDrawList* list : lists) {
        for (const ImDrawCmd& command : list->CmdBuffer) {
            // Append packed the indices in this same order, so a running start is enough: commands
            // of 6 and 12 indices start at 0 and 6.
            const IndexRange range{std::exchange(first, first + command.ElemCount), command.ElemCount};
            Texture& texture = *static_cast<Texture*>(command.TextureId);
            const ImVec4& clip = command.ClipRect;
            // The clip holds two corners with y down: (10, 20, 110, 70) on a screen 600 high
            // becomes a box of 100 by 50 at (10, 530).
            const Vector2 corner = Flipped(clip.x, clip.w);
            Graphics::SetScissor(PixelRect::From({corner.x, corner.y, clip.z - clip.x, clip.w - clip.y}));
            _material->SetTexture("_MainTex", SharedFrom(texture));
            // Texels become shares of the texture only at the moment of drawing, so text laid out
            // before the atlas grew still finds its glyphs.
            _material->SetTextureScale("_MainTex", texture.texelSize());
            Graphics::Draw(_geometry, range, *_material);
        }
    }
}

void GuiBackend::Append(const ImDrawList& list) {
    std::vector<FlatVertex>& vertices = _geometry.EditVertices();
    std::vector<std::uint32_t>& indices = _geometry.EditIndices();
    for (const ImDrawCmd& command : list.CmdBuffer) {
        for (const ImDrawIdx index : std::span(list.IdxBuffer.Data + command.IdxOffset, command.ElemCount)) {
            // This list's vertices are added only after its indices, so size() still counts those
            // of earlier lists: with 100 of them and no command offset, index 3 becomes 103.
            indices.push_back(vertices.size() + command.VtxOffset + index);
        }
    }
    const float height = Screen::height();
    for (const ImDrawVert& vertex : list.VtxBuffer) {
        vertices.push_back({.position = {vertex.pos.x, height - vertex.pos.y, 0},
                            .color = std::bit_cast<Color32>(vertex.col),
                            .uv0 = {vertex.uv.x, vertex.uv.y}});
    }
}

}  // namespace kavrix
