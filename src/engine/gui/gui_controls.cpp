// The labels, pictures and buttons of Gui. ImGui gives their behaviour; they are drawn here, so that any text may stand
// on them, wrapped and aligned.
#include <imgui.h>
#include <imgui_internal.h>

#include <bit>

#include "engine/gui/gui_backend.h"
#include "engine/gui/gui_system.h"
#include "engine/render/living.h"
#include "engine/render/texture.h"

namespace kavrix {
namespace {

constexpr Vector2 kLabelPadding{2, 2};
constexpr Vector2 kPlatePadding{10, 5};
constexpr float kImagePadding = 3;

ImRect ToImGui(const Rect& rect) { return {rect.x, rect.y, rect.x + rect.width, rect.y + rect.height}; }
ImU32 ToImGui(Color color) { return std::bit_cast<ImU32>(ToColor32(color)); }

void DrawPlate(const ImRect& rect, ImGuiCol color) {
    ImGui::GetWindowDrawList()->AddRectFilled(rect.Min, rect.Max, ImGui::GetColorU32(color),
                                              ImGui::GetStyle().FrameRounding);
}

// A control that shows a text: made, it has taken its place in the layout.
class Caption {
public:
    // The text stands `indent` lines' heights to the right.
    Caption(std::string_view text, const GuiOptions& options, Vector2 padding, float indent = 0)
        : _text(text.empty() ? "" : text), _options(options), _padding(padding) {
        _indent = std::round(indent * _font.FontSize);
        const Vector2 margins = 2 * padding + Vector2{_indent, 0};
        // In a column the text takes the column's width and wraps in it; in a row or at a fixed
        // place it keeps its own width unless one is given.
        const bool fillsColumn = _gui.group().axis() == GuiGroup::kColumn && !options.at && !options.width;
        if (fillsColumn) _wrapWidth = _gui.group().area().width - margins.x;
        if (options.width) _wrapWidth = _gui.Scaled(*options.width) - margins.x;
        // Room narrower than a line is high, or negative, means no wrapping: a width of 30 with
        // margins of 20 leaves 10, too little at a line height of 18.
        if (_wrapWidth < _font.FontSize) _wrapWidth = 0;
        _size = _font.CalcTextSizeA(_font.FontSize, FLT_MAX, _wrapWidth, _text.begin(), _text.end());
        // A text that fills its column asks for the margins alone in width, so a long one wraps
        // instead of widening the column; its height is that of the wrapped text.
        const Vector2 least = Vector2{fillsColumn ? 0 : _size.x, _size.y} + margins;
        rect = ToImGui(_gui.Place({least, {fillsColumn, false}}, options));
    }

    // Makes the rectangle a button, and answers whether it was pressed.
    bool Press() {
        const ImGuiID id = _gui.NextId();
        bool hovered = false, held = false;
        // NextId does not mark the id as in use. The mark is made before ItemAdd, which may turn
        // down a button that is out of view, so that ImGui does not drop a held press.
        ImGui::KeepAliveID(id);
        const bool pressed = ImGui::ItemAdd(rect, id) && ImGui::ButtonBehavior(rect, id, &hovered, &held);
        // Held but dragged off, the button looks idle, as letting go there does not press it.
        face = held && hovered ? ImGuiCol_ButtonActive : hovered ? ImGuiCol_ButtonHovered : ImGuiCol_Button;
        return pressed;
    }

    float lineHeight() const { return _font.FontSize; }

    // Answers where the text stands, as far as it can be seen.
    ImRect Draw(TextAnchor usualAlignment) const {
        if (!ImGui::IsRectVisible(rect.Min, rect.Max)) return {};
        const Vector2 shares = AlignmentShares(_options.alignment.value_or(usualAlignment));
        const Vector2 spare = Vector2{rect.GetWidth() - _indent - _size.x, rect.GetHeight() - _size.y} - 2 * _padding;
        // Text too wide starts at the left padding, while text too tall may run into the padding
        // above and below: 18 high in a box of 20 with a padding of 5, spare.y is -8, and a share
        // of 0.5 lifts it by 4, to 1 below the top.
        const ImVec2 corner{rect.Min.x + _indent + _padding.x + std::max(spare.x, 0.0f) * shares.x,
                            rect.Min.y + _padding.y + std::max(spare.y, -2 * _padding.y) * shares.y};
        const ImVec4 clip = rect.ToVec4();
        ImGui::GetWindowDrawList()->AddText(&_font, _font.FontSize, corner,
                                            ToImGui(_options.color.value_or(_gui.skin.textColor)), _text.begin(),
                                            _text.end(), _wrapWidth, &clip);
        ImRect shown{corner, {corner.x + _size.x, corner.y + _size.y}};
        // Text scrolled partly out of its window keeps only the part in view; text wholly outside
        // shrinks to no size, which Show leaves out.
        shown.ClipWithFull(rect);
        shown.ClipWithFull(ImGui::GetCurrentWindow()->ClipRect);
        return shown;
    }

    // A pressable caption is listed with where its text stands.
    void DrawShown(TextAnchor usualAlignment) const {
        const ImRect shown = Draw(usualAlignment);
        _gui.Show(_text, {shown.Min.x, shown.Min.y, shown.GetWidth(), shown.GetHeight()});
    }

    ImRect rect;
    // Set by Press, which must therefore run before the plate is drawn.
    ImGuiCol face = ImGuiCol_Button;

private:
    // The order of these members matters, as `_font` is chosen from `_gui`, `_options` and
    // `_text`. Options and text are not copied, so both must outlive the caption.
    GuiSystem& _gui = GuiSystem::Drawing();
    std::string_view _text;
    const GuiOptions& _options;
    const ImFont& _font = _gui.FontFor(_options, _text);
    Vector2 _padding;
    float _indent = 0;
    float _wrapWidth = 0;  // 0: no wrapping
    ImVec2 _size;
};

}  // namespace

void Gui::Label(std::string_view text, const GuiOptions& options) {
    // Beside buttons and fields, its text stands level with theirs.
    const bool inRow = GuiSystem::Drawing().group().axis() == GuiGroup::kRow && !options.at;
    Caption(text, options, {kLabelPadding.x, inRow ? kPlatePadding.y : kLabelPadding.y}).Draw(TextAnchor::MiddleLeft);
}

void Gui::Box(std::string_view text, const GuiOptions& options) {
    const Caption box(text, options, kPlatePadding);
    DrawPlate(box.rect, ImGuiCol_FrameBg);
    box.Draw(TextAnchor::MiddleCenter);
}

void Gui::Image(const std::shared_ptr<Texture>& texture, const GuiOptions& options) {
    GuiSystem& gui = GuiSystem::Drawing();
    // A texture that is not Living counts as 0 by 0: it still takes its place in the layout and
    // shows an empty plate.
    const Vector2 texels = Living(texture) ? Vector2(texture->width(), texture->height()) : Vector2::zero();
    const Vector2 margins = Vector2::one() * (2 * kImagePadding);
    const Rect place = gui.Place({texels + margins}, options);
    const ImRect rect = ToImGui(place);
    if (!ImGui::IsRectVisible(rect.Min, rect.Max)) return;
    DrawPlate(rect, ImGuiCol_FrameBg);
    if (!Living(texture)) return;

    const Vector2 room = Vector2::Max(place.size() - margins, Vector2::zero());
    // The smaller ratio fits the whole picture in without distortion: 200 by 100 texels in a room
    // of 100 by 100 give a ratio of 0.5, and halves of 50 and 25.
    const Vector2 half = texels * (std::min(room.x / texels.x, room.y / texels.y) / 2);
    const ImVec2 centre = rect.GetCenter();
    // Hold keeps the texture alive until the frame is drawn. The second coordinate falls from the
    // full height to 0, as the texture's rows run up and the screen's down.
    ImGui::GetWindowDrawList()->AddImage(gui.backend().Hold(texture), {centre.x - half.x, centre.y - half.y},
                                         {centre.x + half.x, centre.y + half.y}, {0, texels.y}, {texels.x, 0},
                                         ToImGui(options.color.value_or(Color::white())));
}

bool Gui::Button(std::string_view text, const GuiOptions& options) { return Tab(text, false, options); }

bool Gui::Tab(std::string_view text, bool selected, const GuiOptions& options) {
    Caption button(text, options, kPlatePadding);
    const bool pressed = button.Press();
    DrawPlate(button.rect, selected ? ImGuiCol_ButtonActive : button.face);
    button.DrawShown(TextAnchor::MiddleCenter);
    return pressed;
}

bool Gui::Toggle(std::string_view text, bool& on, const GuiOptions& options) {
    // The indent leaves room for a box one line high and a gap of 0.3 of a line. The whole caption
    // is pressable, not just the box.
    Caption toggle(text, options, {kLabelPadding.x, kPlatePadding.y}, 1.3f);
    const bool pressed = toggle.Press();
    // Flipped before the tick is drawn, so the change shows in the same frame.
    if (pressed) on = !on;
    const float side = toggle.lineHeight();
    const ImVec2 corner{toggle.rect.Min.x + kLabelPadding.x, toggle.rect.GetCenter().y - side / 2};
    DrawPlate({corner.x, corner.y, corner.x + side, corner.y + side}, toggle.face);
    if (on) {
        // A fifth stays free on each side: a box of 20 holds a tick 12 wide, set in by 4.
        ImGui::RenderCheckMark(ImGui::GetWindowDrawList(), {corner.x + side / 5, corner.y + side / 5},
                               ImGui::GetColorU32(ImGuiCol_CheckMark), side * 3 / 5);
    }
    toggle.DrawShown(TextAnchor::MiddleLeft);
    return pressed;
}

}  // namespace kavrix
