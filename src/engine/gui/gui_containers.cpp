// The rows, columns, scroll views and windows of Gui. Each closes itself when its body throws.
#include <imgui.h>
#include <imgui_internal.h>

#include "engine/base/per_run.h"
#include "engine/base/scope_exit.h"
#include "engine/gui/gui_system.h"

namespace kavrix {
namespace {

constexpr float kLeastScrollViewSide = 40;
constexpr ImGuiWindowFlags kFixedWindow = ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoCollapse |
                                          ImGuiWindowFlags_NoScrollbar | ImGuiWindowFlags_NoScrollWithMouse;

// ImGui takes a side of 0 for "as large as fits".
ImVec2 SizeOf(const Rect& rect) {
    // Negative sides end at 1 as well: {-5, 30} gives {1, 30}.
    const Vector2 size = Vector2::Max(GuiSystem::SafePlace(rect.size()), Vector2::one());
    return {size.x, size.y};
}

ImVec2 CornerOf(const Rect& rect) {
    const Vector2 corner = GuiSystem::SafePlace({rect.x, rect.y});
    return {corner.x, corner.y};
}

// ImGui hashes a name only from the ### on, so a window keeps its identity when its title changes.
std::string WindowKey(int id) { return "###window" + std::to_string(id); }

// The window that has just begun takes the pointer where it stands.
void CoverWithWindow(const GuiSystem& gui) {
    const ImRect room = ImGui::GetCurrentWindow()->Rect();
    gui.Cover({room.Min.x, room.Min.y, room.GetWidth(), room.GetHeight()});
}

// A drag that began on the content scrolls it, and so presses no button; in a text field it selects instead.
void ScrollByDragging() {
    const ImGuiContext& context = *ImGui::GetCurrentContext();
    const ImGuiWindow& view = *context.CurrentWindow;
    const bool selecting = context.ActiveId != 0 && context.ActiveId == context.InputTextState.ID;
    if (selecting || !ImGui::IsMouseDragging(0) || !view.InnerClipRect.Contains(context.IO.MouseClickedPos[0])) return;
    if (view.ScrollMax.x + view.ScrollMax.y <= 0) return;
    // A pressed button is the active item, and without this flag it would keep the view from
    // counting as hovered.
    if (!ImGui::IsWindowHovered(ImGuiHoveredFlags_AllowWhenBlockedByActiveItem)) return;
    // Takes the press away from the button, so that letting go does not trigger it.
    ImGui::ClearActiveID();
    // The content follows the pointer: at a scroll of 50, a move of 8 to the right asks for 42.
    ImGui::SetScrollX(view.Scroll.x - context.IO.MouseDelta.x);
    ImGui::SetScrollY(view.Scroll.y - context.IO.MouseDelta.y);
}

}  // namespace

void Gui::Row(const Body& body, const GuiOptions& options) { GuiSystem::Drawing().Nest(GuiGroup::kRow, options, body); }

void Gui::Column(const Body& body, const GuiOptions& options) {
    GuiSystem::Drawing().Nest(GuiGroup::kColumn, options, body);
}

void Gui::Space(float pixels) {
    GuiSystem& gui = GuiSystem::Drawing();
    GuiDemand demand;
    // Take adds a spacing of its own, which is left out here: Space(10) at a scale of 1 asks for 6
    // and moves the next control on by 10.
    demand.size[gui.group().axis()] = gui.Scaled(pixels) - GuiGroup::kSpacing;
    gui.group().Take(demand);
}

// It asks for no least size: its whole length is the group's share, which is 0 in the first frame,
// before anything was measured.
void Gui::FlexibleSpace() {
    GuiGroup& group = GuiSystem::Drawing().group();
    GuiDemand demand;
    demand.stretches[group.axis()] = true;
    group.Take(demand);
}

void Gui::ScrollView(Vector2& position, const Body& body, const GuiOptions& options) {
    GuiSystem& gui = GuiSystem::Drawing();
    const GuiSystem::Id id = gui.NextId();
    const Rect rect = gui.Place({Vector2::one() * kLeastScrollViewSide, {true, true}}, options);
    ImGui::SetCursorScreenPos(CornerOf(rect));
    ImGui::PushStyleVar(ImGuiStyleVar_ScrollbarSize, std::max(gui.Scaled(gui.skin.scrollbarSize), 1.0f));
    ImGui::BeginChild(id, SizeOf(rect), false, ImGuiWindowFlags_HorizontalScrollbar);
    ImGui::PopStyleVar();
    const ScopeExit close(ImGui::EndChild);
    gui.Fill(body);

    // Comes after the body, so that its buttons and fields have already claimed the press.
    ScrollByDragging();
    Vector2& last = gui.lastPositions[id];
    // A position that differs from the one stored last was changed by the caller and wins;
    // otherwise the user's scrolling is passed out. ImGui clamps when the view next begins, so a
    // position past the end comes back as the end a frame later.
    if (position != last) {
        position = GuiSystem::SafePlace(position);
        ImGui::SetScrollX(position.x);
        ImGui::SetScrollY(position.y);
    } else {
        position = {ImGui::GetScrollX(), ImGui::GetScrollY()};
    }
    last = position;
}

void Gui::Area(const Rect& rect, const Body& body) {
    GuiSystem& gui = GuiSystem::Drawing();
    ImGui::SetNextWindowPos(CornerOf(rect));
    ImGui::SetNextWindowSize(SizeOf(rect));
    // The name comes from the count of controls before it in the container, so the area keeps its
    // identity while that order holds.
    ImGui::Begin(("area" + std::to_string(gui.NextId())).c_str(), nullptr,
                 kFixedWindow | ImGuiWindowFlags_NoTitleBar | ImGuiWindowFlags_NoMove);
    const ScopeExit close(ImGui::End);
    CoverWithWindow(gui);
    gui.Fill(body);
}

void Gui::Window(int id, Rect& rect, std::string_view title, const Body& body) {
    GuiSystem& gui = GuiSystem::Drawing();
    const std::string key = WindowKey(id);
    const auto [last, isNew] = gui.lastPositions.try_emplace(ImHashStr(key.c_str()));
    // The caller's place is applied only for a new window or when the caller moved it; otherwise
    // ImGui keeps its own. Dragged from (50, 60) to (80, 60), the window writes 80 back into
    // rect.x below.
    if (isNew || last->second != Vector2{rect.x, rect.y}) ImGui::SetNextWindowPos(CornerOf(rect));
    ImGui::SetNextWindowSize(SizeOf(rect));
    ImGui::PushFont(&gui.FontFor({}, title));
    ImGui::Begin((std::string(title) + key).c_str(), nullptr, kFixedWindow);
    const ScopeExit close([] { ImGui::End(), ImGui::PopFont(); });
    rect.x = ImGui::GetWindowPos().x;
    rect.y = ImGui::GetWindowPos().y;
    last->second = {rect.x, rect.y};
    CoverWithWindow(gui);
    gui.Fill(body);
}

void Gui::BringWindowToFront(int id) {
    // Throws outside OnGUI, and makes sure that a frame, and so a context, exists for the lookup.
    GuiSystem::Drawing();
    if (ImGuiWindow* window = ImGui::FindWindowByName(WindowKey(id).c_str())) ImGui::BringWindowToDisplayFront(window);
}

const GuiSkin& Gui::skin() { return PerRun<GuiSystem>().skin; }

void Gui::WithSkin(const GuiSkin& skin, const Body& body) {
    GuiSkin& current = PerRun<GuiSystem>().skin;
    // The old skin is copied before the new one is set, and comes back even if the body throws, so
    // calls may be nested.
    const ScopeExit restore([&current, before = current] { current = before; });
    current = skin;
    body();
}

}  // namespace kavrix
