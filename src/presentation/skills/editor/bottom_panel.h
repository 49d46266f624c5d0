// The skill editor's property page: rows that show the fields of one node's record and write straight into them. The
// page outlives the node, whose box is rebuilt with every change of its siblings.
#pragma once

#include "presentation/skills/editor/property_rows.h"

namespace kavrix {

class Scrollbar;
class WndForm_PerformanceEditor_NodeBase;
struct MemberInfo;
struct PerformanceAssetBase;

// A field as the editor shows it; an integer by its text in the list, if it has one. Empty for an unknown field.
std::string ShownValue(PerformanceAssetBase& record, std::string_view field, const EditorChoices& choices,
                       DropDownListType list = DropDownListType::None);

class WndForm_PerformanceEditor_Bottom final : public WndForm_PerformanceEditor_Sub {
public:
    using Node = WndForm_PerformanceEditor_NodeBase;
    using ButtonComp = WndForm_PerformanceEditor_ButtonComp;

    WndForm_PerformanceEditor_Bottom(WndForm_PerformanceEditor& editor, RectTransform& trans);

    void Clear();
    // Begins an empty page for the node.
    void AttachNode(Node& node);
    // Hands the page to a new node of the record that it shows; false for any other node.
    bool ReattachNode(Node& node);
    bool Shows(const Node& node) const;

    // There is no row for a field that the record lacks, or whose type the row cannot show.
    void AddInputFieldComp(std::string title, const std::string& field);
    void AddCheckBoxComp(std::string title, const std::string& field);
    void AddButtonComp(std::string title, const std::string& field, DropDownListType list, bool useSelectObject);
    // A row of no field, whose text SetInfo gives.
    void AddButtonComp(const std::string& title);
    void SetInfo(const std::string& title, std::string text);
    // To be called after a page's last row.
    void UpdateScrollbarSize();

    // With `checkText`, a text field takes only what is in the row's list.
    void OnDropDownListChange(ButtonComp& row, const std::string& text, bool checkText);

private:
    static constexpr float ComponentWidth = 335;
    static constexpr float ComponentHeight = 30;
    static constexpr float RowSpace = 5;
    static constexpr float ColumnSpace = 5;

    template <class Row>
    Row* AddRow(std::string title, const std::string& field);
    void AdvanceCursor();
    float Overflow() const { return _Pos.x + ComponentWidth - GetWidth(_mask); }

    const MemberInfo* FindField(std::string_view field) const;
    std::optional<Kind> FieldKind(std::string_view field) const;
    void Write(std::string_view field, const Value& value);
    void OnInputFieldEndEdit(const std::string& field, const std::string& text);
    void OnCheckBoxValueChanged(const std::string& field, bool on);

    Handle<GameObject> _mask;
    Handle<GameObject> _anchor;
    Handle<Scrollbar> _scrollbar;
    Handle<Node> _node;
    std::shared_ptr<PerformanceAssetBase> _nodeInfo;
    std::vector<std::shared_ptr<PropertyRow>> _rows;
    std::map<std::string, Handle<ButtonComp>> _infoRows;  // by title
    Vector2 _Pos;                                         // where the next row goes
};

}  // namespace kavrix
