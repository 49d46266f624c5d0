// The immediate-mode GUI's part in the frame, and the state behind the calls of `Gui`. Dear ImGui is only started by
// the first of those calls in a frame, so a frame in which every OnGUI draws nothing costs just the callbacks.
#pragma once

#include <deque>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/base/frame_hook.h"
#include "engine/gui/gui.h"
#include "engine/gui/gui_layout.h"

struct ImFont;

namespace kavrix {

class GuiBackend;

class GuiSystem {
public:
    using Id = unsigned;

    struct Keyboard {
        std::string focusedName;
        std::string nextFocusedName;
        std::string wantedName;
        std::string nameToSelect;
        std::string nameToEnd;
        std::string editedText;  // as the focused field left it
    };

    GuiSystem();
    ~GuiSystem();

    // The engine calls it when it starts.
    static void Start();
    // With ImGui's frame begun. Throws outside the GUI pass.
    static GuiSystem& Drawing();

    GuiBackend& backend() { return *_backend; }
    ImFont& FontFor(const GuiOptions& options, std::string_view text);
    // A length that the caller gave, scaled and safe to lay out.
    float Scaled(float pixels) const;
    // A place that the caller gave, such as a projected point, within bounds that ImGui can take.
    static Vector2 SafePlace(Vector2 place);

    GuiGroup& group() { return _groups.back(); }
    // The same for the same control in every frame.
    Id NextId();
    // `demand` with the width and height of `options` in place of its own.
    GuiDemand Sized(GuiDemand demand, const GuiOptions& options) const;
    // The room of the next control, in ImGui's screen space.
    Rect Place(const GuiDemand& demand, const GuiOptions& options);

    // Runs `body` in a row or column within the present one.
    void Nest(GuiGroup::Axis axis, const GuiOptions& options, const Gui::Body& body);
    // Runs `body` in a column that fills ImGui's current window.
    void Fill(const Gui::Body& body);

    // A button as a drawn frame showed it: its text, and where that text stood on the screen (from the bottom left
    // corner, as Input counts), clipped to what could be seen of it.
    struct ShownButton {
        std::string text;
        Rect place;
    };
    // Those of the last frame that was drawn, for somebody at the screen, such as a tour, who aims at what a person
    // reads. Empty when nothing was drawn.
    const std::vector<ShownButton>& shownButtons() const { return _shownButtons; }
    // Both take ImGui's screen space.
    void Show(std::string_view text, const Rect& place);
    // The pointer in that room is the GUI's in the next frame (Input::CoverScreen).
    void Cover(const Rect& room) const;

    GuiSkin skin;
    Keyboard keyboard;
    // Where scroll views and windows were left, to tell the caller's moves from the user's.
    std::unordered_map<Id, Vector2> lastPositions;

private:
    // An ImGui window that is being filled.
    struct Container {
        Id id;
        Vector2 origin;
        int controls = 0;
    };

    void RunPass();
    void BeginFrame();
    void OpenContainer();
    void CloseContainer();

    std::unique_ptr<GuiBackend> _backend;
    std::deque<GuiGroup> _groups;
    std::vector<Container> _containers;
    std::unordered_map<Id, GuiGroup::Measure> _measures;
    std::vector<ShownButton> _shownButtons;
    std::vector<ShownButton> _showing;
    bool _inPass = false;
    bool _drawing = false;
    bool _drewLastFrame = false;
    FrameHook _hook{FramePhase::Gui, "GUI", [this] { RunPass(); }};
};

}  // namespace kavrix
