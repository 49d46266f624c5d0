// Which fields the skill editor shows for each kind of node, in which order and with what kind of row.
#pragma once

#include <span>

#include "presentation/skills/editor/editor_choices.h"

namespace kavrix {

class WndForm_PerformanceEditor_Bottom;

struct PageRow {
    enum class Control { TextInput, Check, Picker, AssetPicker };

    const char* title;
    const char* field;
    Control control = Control::TextInput;
    DropDownListType list = DropDownListType::None;
};

struct LeafPage {
    Performance::PerformanceType kind;
    std::span<const PageRow> rows;
    // The field that the second line of the box shows, if any, and the list that names its values.
    const char* summaryField = nullptr;
    DropDownListType summaryList = DropDownListType::None;
};

// One for each kind, in the order of their numbers.
std::span<const LeafPage> LeafPages();
std::span<const PageRow> CompositeRows();

void AddRows(WndForm_PerformanceEditor_Bottom& panel, std::span<const PageRow> rows);

}  // namespace kavrix
