/*
 * Wires the tool bar's controls to the editor, all of it in the constructor. Plain buttons call an
 * editor method, the two list buttons also pass a position and the text of their filter, and the
 * options go to the editor, its playback or the middle panel. The bar keeps no state of its own.
 */
#include "presentation/skills/editor/top_panel.h"

#include "core/vq_debug.h"
#include "engine/canvas/controls/input_field.h"
#include "engine/canvas/controls/slider.h"
#include "engine/canvas/controls/toggle.h"
#include "presentation/skills/editor/middle_panel.h"
#include "presentation/skills/editor/wnd_form_performance_editor.h"

namespace kavrix {

using Editor = WndForm_PerformanceEditor;
using Top = WndForm_PerformanceEditor_Top;

Top::WndForm_PerformanceEditor_Top(Editor& editor, RectTransform& trans)
    : WndForm_PerformanceEditor_Sub(editor, trans) {
    ConnectButtons();
    ConnectListButton("btnFile", "inputFileFilter", "~~OnInputFileFilterEndEdit ", &Editor::ShowFileList);
    ConnectListButton("btnTransform", "inputTransformFilter", "~~OnInputTransformFilterEndEdit ",
                      &Editor::ShowTransformList);
    ConnectOptions();
}

void Top::ConnectButtons() {
    constexpr std::pair<const char*, void (Editor::*)()> kButtons[] = {
        {"btnNew", &Editor::NewFile}, {"btnSaveAs", &Editor::SaveAs}, {"btnSave", &Editor::Save},
        {"btnPlay", &Editor::Play},   {"btnStop", &Editor::Stop},
    };
    for (const auto& [name, action] : kButtons) {
        AddEventListener(GetChild(name), EventTriggerType::PointerClick,
                         [this, action = action](const PointerEventData&) { (editor().*action)(); });
    }
}

void Top::ConnectListButton(std::string_view button, std::string_view filter, const char* filterNotice, ShowList show) {
    const Handle<GameObject> opener = GetChild(button);
    const auto input = GetControl<InputField>(filter);
    AddEventListener(opener, EventTriggerType::PointerClick, [=, this](const PointerEventData&) {
        // Worked out at each click, so the list follows the bar if it moves. With the bar at (0,
        // 600), the button at (120, -10) and a height of 30, the list opens at (120, 560).
        const Vector2 below = GetPosition(gameObject()) + GetPosition(opener) - Vector2{0, GetHeight(opener)};
        (editor().*show)(below, input ? input->text() : "");
    });
    // Ending an edit only logs the text; the filter takes effect at the next click on the button.
    // The notice is kept as a pointer, so it must be a literal.
    AddListener(input, &InputField::onEndEdit,
                [filterNotice](const std::string& text) { VQDebug::LogWarning(filterNotice + text); });
}

void Top::ConnectOptions() {
    const auto connect = [this](std::string_view name, auto handler) {
        AddListener(GetControl<Toggle>(name), &Toggle::onValueChanged, handler);
    };
    connect("chkHideProperty", [this](bool on) { editor().ShowBottom(on); });
    connect("chkReduceEmission", [this](bool on) { editor().playback().SetReduceEmission(on); });
    connect("chkShowDamage", [this](bool on) { editor().playback().SetShowDamage(on); });
    connect("chkBattleState", &EditorPlayback::SetBattleState);
    AddListener(GetControl<Slider>("sliderUIScale"), &Slider::onValueChanged, [this](float scale) {
        // Looked up at each change, because the editor builds this bar before the middle panel and
        // may have no middle panel.
        if (auto* middle = editor().middle()) middle->SetUIScale(scale);
    });
}

}  // namespace kavrix
