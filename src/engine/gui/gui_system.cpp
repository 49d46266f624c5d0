/*
 * Runs the OnGUI callbacks and opens an ImGui frame only when the first control asks for Drawing.
 * Layout lives on two stacks: containers, which are the screen, windows and scroll views, and
 * groups, with a column opened for each container. A closing group stores its measure under its
 * id, and the next frame lays it out from that, so ids have to repeat from frame to frame. RunPass
 * closes the screen's container and window before the backend draws.
 */
#include "engine/gui/gui_system.h"

#include <imgui.h>
#include <imgui_internal.h>

#include "engine/base/numbers.h"
#include "engine/base/per_run.h"
#include "engine/base/scope_exit.h"
#include "engine/device/input.h"
#include "engine/device/screen.h"
#include "engine/gui/gui_backend.h"
#include "engine/scene/behaviour.h"

namespace kavrix {
namespace {

constexpr float kLongestSide = 1e5f;

// From ImGui's screen space, whose y runs down.
Rect OnScreen(const Rect& rect) { return {rect.x, Screen::height() - rect.yMax(), rect.width, rect.height}; }

}  // namespace

GuiSystem::GuiSystem() = default;
GuiSystem::~GuiSystem() = default;

void GuiSystem::Start() { PerRun<GuiSystem>(); }

GuiSystem& GuiSystem::Drawing() {
    GuiSystem& system = PerRun<GuiSystem>();
    if (!system._inPass) throw std::logic_error("the immediate-mode GUI can only be drawn in OnGUI");
    if (!system._drawing) system.BeginFrame();
    return system;
}

void GuiSystem::RunPass() {
    keyboard.focusedName = std::exchange(keyboard.nextFocusedName, {});
    _inPass = true;
    RunGuiCallbacks();
    _inPass = false;

    // One empty frame follows the last drawn one, in which ImGui lets go of the focus.
    const bool drew = _drawing;
    _shownButtons.swap(_showing);
    _showing.clear();
    // `drew` was read before BeginFrame sets `_drawing` again, so the empty frame does not count
    // as drawn and no second one follows it.
    if (std::exchange(_drewLastFrame, drew) && !drew) BeginFrame();
    if (!std::exchange(_drawing, false)) return;
    CloseContainer();
    ImGui::End();
    _backend->EndFrame();
}

void GuiSystem::BeginFrame() {
    if (!_backend) _backend = std::make_unique<GuiBackend>();
    _backend->BeginFrame();
    _drawing = true;
    ImGui::SetNextWindowPos({0, 0});
    ImGui::SetNextWindowSize(ImGui::GetIO().DisplaySize);
    // Lets the first container start at the very corner of the screen; popped once Begin has read
    // it, so that other windows keep their own padding.
    ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, {0, 0});
    ImGui::PushStyleVar(ImGuiStyleVar_WindowBorderSize, 0);
    ImGui::Begin("screen", nullptr,
                 ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoBackground | ImGuiWindowFlags_NoMove |
                     ImGuiWindowFlags_NoScrollWithMouse | ImGuiWindowFlags_NoBringToFrontOnFocus);
    ImGui::PopStyleVar(2);
    OpenContainer();
}

ImFont& GuiSystem::FontFor(const GuiOptions& options, std::string_view text) {
    return _backend->fonts().For(FloorToInt(Scaled(options.fontSize.value_or(skin.fontSize))), text);
}

float GuiSystem::Scaled(float pixels) const {
    const float scaled = std::round(pixels * skin.scale);
    // Negative values and NaN fail the comparison and become 0.
    return scaled > 0 ? std::min(scaled, kLongestSide) : 0;
}

// Numbers the controls within their container, so the same calls in the same order get the same
// ids in each frame, while an extra control shifts the ids after it.
GuiSystem::Id GuiSystem::NextId() { return ImGui::GetCurrentWindow()->GetIDNoKeepAlive(++_containers.back().controls); }

GuiDemand GuiSystem::Sized(GuiDemand demand, const GuiOptions& options) const {
    for (const int axis : {0, 1}) {
        const std::optional<float>& given = axis == 0 ? options.width : options.height;
        if (given) demand.size[axis] = Scaled(*given);
        // A fixed place ends the stretching on both axes, a given size only on its own.
        if (given || options.at) demand.stretches[axis] = false;
    }
    return demand;
}

// What stands on the screen itself, outside every window, covers it where it stands.
Rect GuiSystem::Place(const GuiDemand& demand, const GuiOptions& options) {
    const GuiDemand sized = Sized(demand, options);
    Rect place;
    if (options.at) {
        const Vector2 corner = _containers.back().origin + SafePlace(*options.at);
        place = {corner.x, corner.y, sized.size.x, sized.size.y};
    } else {
        place = group().Take(sized);
    }
    // One open container means the screen's own; areas and windows cover their whole room when
    // they begin.
    if (_containers.size() == 1) Cover(place);
    return place;
}

void GuiSystem::Show(std::string_view text, const Rect& place) {
    if (place.width > 0 && place.height > 0) _showing.push_back({std::string(text), OnScreen(place)});
}

void GuiSystem::Cover(const Rect& room) const { Input::CoverScreen(OnScreen(room)); }

Vector2 GuiSystem::SafePlace(Vector2 place) {
    // NaN fails the comparison too, and becomes the lower limit.
    const auto safe = [](float value) { return value > -kLongestSide ? std::min(value, kLongestSide) : -kLongestSide; };
    return {safe(place.x), safe(place.y)};
}

void GuiSystem::Nest(GuiGroup::Axis axis, const GuiOptions& options, const Gui::Body& body) {
    // This reference is written to after the body, so it must stay valid while inner groups add
    // their own measures.
    GuiGroup::Measure& measure = _measures[NextId()];
    // The true size is known only after the body, so a group in the flow just peeks, using the
    // measure of the frame before.
    const Rect area = options.at ? Place(measure.demand, options) : group().Peek(Sized(measure.demand, options));
    _groups.emplace_back(axis, area, measure);
    const ScopeExit close([&] {
        measure = group().measure();
        _groups.pop_back();
        // The group is popped first, so that Place reaches the parent, which now moves on by the
        // size just measured.
        Place(measure.demand, options);
    });
    body();
}

void GuiSystem::Fill(const Gui::Body& body) {
    OpenContainer();
    const ScopeExit close([this] { CloseContainer(); });
    body();
}

void GuiSystem::OpenContainer() {
    const ImVec2 corner = ImGui::GetCursorScreenPos();
    const ImVec2 size = ImGui::GetContentRegionAvail();
    const Id id = ImGui::GetCurrentWindow()->ID;
    _containers.push_back({id, {corner.x, corner.y}});
    _groups.emplace_back(GuiGroup::kColumn, Rect{corner.x, corner.y, size.x, size.y}, _measures[id]);
}

// What scrolls is the least size of the content: what was only stretched to fit needs no scroll bar.
void GuiSystem::CloseContainer() {
    const Container& container = _containers.back();
    // Stores the measure for the next frame's shares, and gives ImGui the end of the content, from
    // which it works out how far the window scrolls.
    const Vector2 end = container.origin + (_measures[container.id] = group().measure()).demand.size;
    ImGui::GetCurrentWindow()->DC.CursorMaxPos = {end.x, end.y};
    _groups.pop_back();
    _containers.pop_back();
}

}  // namespace kavrix
