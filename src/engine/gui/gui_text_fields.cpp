// The text fields of Gui, and the keyboard.
#include <imgui.h>
#include <imgui_internal.h>

#include <algorithm>
#include <utility>

#include "engine/base/per_run.h"
#include "engine/device/input.h"
#include "engine/gui/gui_system.h"

namespace kavrix {
namespace {

constexpr float kLeastWidth = 60;

// What ImGui's callback does to one field in one frame.
struct Edit {
    std::string& text;
    // While a field has the keyboard ImGui works on a copy, which has to be told of a change by the caller.
    std::optional<std::string> replacement;
    bool selectAll = false;
    // A field that the caller gives the keyboard, with its text, has the caret after that text.
    bool caretToEnd = false;
    bool caretPlaced = false;

    static int Callback(ImGuiInputTextCallbackData* data) {
        Edit& edit = *static_cast<Edit*>(data->UserData);
        if (data->EventFlag == ImGuiInputTextFlags_CallbackResize) {
            edit.text.resize(data->BufTextLen);
            data->Buf = edit.text.data();
            return 0;
        }
        if (edit.replacement) {
            data->DeleteChars(0, data->BufTextLen);
            data->InsertChars(0, edit.replacement->c_str());
        }
        if (edit.selectAll) data->SelectAll();
        if (std::exchange(edit.caretToEnd, false)) {
            data->CursorPos = data->SelectionStart = data->SelectionEnd = data->BufTextLen;
            edit.caretPlaced = true;
        }
        return 0;
    }
};

// Leaves ImGui's cursor at the field's corner. The padding centres a single line.
Rect PlaceField(GuiSystem& gui, const std::string& text, const GuiOptions& options, bool multiline, ImVec2& padding) {
    const float lines = multiline ? 1 + std::ranges::count(text, '\n') : 1;
    const float height = lines * ImGui::GetFontSize() + 2 * padding.y;
    const Rect rect = gui.Place({{kLeastWidth, height}, {true, false}}, options);
    if (!multiline) padding.y = std::max(0.0f, std::floor((rect.height - ImGui::GetFontSize()) / 2));
    ImGui::SetCursorScreenPos({rect.x, rect.y});
    return rect;
}

bool Field(std::string& text, const GuiOptions& options, ImGuiInputTextFlags flags) {
    GuiSystem& gui = GuiSystem::Drawing();
    GuiSystem::Keyboard& keyboard = gui.keyboard;
    const std::string name(options.name);
    const std::string label = "##" + (name.empty() ? std::to_string(gui.NextId()) : name);
    const ImGuiID id = ImGui::GetID(label.c_str());
    const Color color = options.color.value_or(gui.skin.textColor);
    ImVec2 padding = ImGui::GetStyle().FramePadding;

    ImGui::PushFont(&gui.FontFor(options, text + Input::inputString()));
    const Rect rect = PlaceField(gui, text, options, flags & ImGuiInputTextFlags_Multiline, padding);
    Edit edit{text};
    if (ImGui::GetActiveID() == id) {
        if (!(flags & ImGuiInputTextFlags_ReadOnly) && text != keyboard.editedText) edit.replacement = text;
        edit.selectAll = !name.empty() && keyboard.nameToSelect == name;
        if (edit.selectAll) keyboard.nameToSelect.clear();
    }
    if (!name.empty() && keyboard.wantedName == name) {
        keyboard.wantedName.clear();
        if (keyboard.nameToSelect != name) keyboard.nameToEnd = name;
        if (ImGui::GetActiveID() != id) ImGui::SetKeyboardFocusHere();
    }
    // ImGui gives the keyboard in the next frame, and calls back only once the field has it.
    edit.caretToEnd = !name.empty() && keyboard.nameToEnd == name;

    ImGui::PushStyleVar(ImGuiStyleVar_FramePadding, padding);
    ImGui::PushStyleColor(ImGuiCol_Text, {color.r, color.g, color.b, color.a});
    flags |= ImGuiInputTextFlags_CallbackResize | ImGuiInputTextFlags_CallbackAlways;
    const bool changed = ImGui::InputTextEx(label.c_str(), nullptr, text.data(), static_cast<int>(text.size()) + 1,
                                            {rect.width, rect.height}, flags, Edit::Callback, &edit);
    ImGui::PopStyleColor();
    ImGui::PopStyleVar();
    ImGui::PopFont();

    if (edit.caretPlaced) keyboard.nameToEnd.clear();
    if (ImGui::GetActiveID() == id) {
        keyboard.nextFocusedName = name;
        keyboard.editedText = text;
    }
    return changed;
}

}  // namespace

bool Gui::TextField(std::string& text, const GuiOptions& options) { return Field(text, options, 0); }

bool Gui::PasswordField(std::string& text, const GuiOptions& options) {
    return Field(text, options, ImGuiInputTextFlags_Password);
}

void Gui::TextArea(std::string_view text, const GuiOptions& options) {
    std::string copy(text);
    Field(copy, options, int{ImGuiInputTextFlags_Multiline} | ImGuiInputTextFlags_ReadOnly);
}

void Gui::Focus(std::string_view name, bool selectAll) {
    GuiSystem::Keyboard& keyboard = PerRun<GuiSystem>().keyboard;
    keyboard.wantedName = name;
    keyboard.nameToSelect = selectAll ? name : "";
}

const std::string& Gui::focusedName() { return PerRun<GuiSystem>().keyboard.focusedName; }

bool Gui::KeyPressed(KeyCode key) { return std::ranges::count(Input::keystrokes(), key, &Keystroke::key) > 0; }

}  // namespace kavrix
