// The skill editor's tool bar: files, playback and options.
#pragma once

#include "presentation/skills/editor/editor_sub.h"

namespace kavrix {

// Forwards clicks and option changes to the editor, which in turn pushes the current file name and
// transform text back onto the two list buttons; the constructor does the wiring, so an instance
// is ready once built.
class WndForm_PerformanceEditor_Top final : public WndForm_PerformanceEditor_Sub {
public:
    WndForm_PerformanceEditor_Top(WndForm_PerformanceEditor& editor, RectTransform& trans);

    void SetFileName(std::string name) { SetText(GetChild("btnFile"), std::move(name)); }
    void SetTransform(std::string text) { SetText(GetChild("btnTransform"), std::move(text)); }

private:
    using ShowList = void (WndForm_PerformanceEditor::*)(Vector2 position, std::string_view filter);

    void ConnectButtons();
    void ConnectListButton(std::string_view button, std::string_view filter, const char* filterNotice, ShowList show);
    void ConnectOptions();
};

}  // namespace kavrix
