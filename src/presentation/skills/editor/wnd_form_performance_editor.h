// The skill editor: a developer's window in the running game. It edits a working copy of one presentation as a tree of
// boxes with a property page, has the scripts play it, and saves it back into the PerformanceManager. It writes no
// file.
#pragma once

#include "presentation/skills/editor/confirm_box.h"
#include "presentation/skills/editor/editor_playback.h"
#include "ui/windows/findable_wnd_form.h"

namespace kavrix {

class ProxyWndForm;
class WndForm_PerformanceEditor_Bottom;
class WndForm_PerformanceEditor_ButtonComp;
class WndForm_PerformanceEditor_DropDownList;
class WndForm_PerformanceEditor_Element;
class WndForm_PerformanceEditor_Middle;
class WndForm_PerformanceEditor_NodeBase;
class WndForm_PerformanceEditor_Top;
struct PerformanceAssetBase;

// What the editor asks of the shell, which knows the layers.
struct PerformanceEditorHooks {
    static PerformanceEditorHooks& Instance();

    std::function<void()> toggleEditor = [] {};
};

class WndForm_PerformanceEditor final : public FindableWndForm<WndForm_PerformanceEditor> {
public:
    using Node = WndForm_PerformanceEditor_NodeBase;

    // The name under which the store holds what is being edited.
    static constexpr const char* kWorkingCopy = "0";

    WndForm_PerformanceEditor() : FindableWndForm(true) {}

    // Opens the editor on `system`, or hides or shows it again; `defaults` is hidden exactly while it shows.
    static void Toggle(ProxyWndForm& system, ProxyWndForm& defaults);

    // Null until a presentation has been picked or made.
    static std::shared_ptr<PerformanceAssetRoot> WorkingCopy();

    Handle<RectTransform> root() const { return _root; }
    // A panel that the layout lacks is null.
    WndForm_PerformanceEditor_Element* element() const { return _element.get(); }
    WndForm_PerformanceEditor_Middle* middle() const { return _middle.get(); }
    WndForm_PerformanceEditor_Bottom* bottom() const { return _bottom.get(); }
    const EditorChoices& choices() const { return _choices; }
    EditorPlayback& playback() { return _playback; }

    void NewFile();
    void Save();
    void SaveAs();
    void Play();
    void Stop() { _playback.Stop(); }
    void ShowBottom(bool show);

    // Asking for the list that is showing closes it; only a menu opens again.
    void ShowFileList(Vector2 position, std::string_view filter);
    void ShowTransformList(Vector2 position, std::string_view filter);
    void ShowBottomDropDownList(WndForm_PerformanceEditor_ButtonComp& row);
    void ShowMiddleRightClickMenu(Node& node);

    // Lets the clipboard's leaf follow the pointer. If nothing takes the drop, it goes back to `index` of `parent`.
    void CreateDragNode(std::shared_ptr<Node> parent, int index);
    bool isDragging() const { return _drag.has_value(); }

    std::shared_ptr<PerformanceAssetBase> copyAssetNodeBase;  // the clipboard

    std::string GetPrefab(WndFormID id, const ArgList&) override { return BuiltInPrefab(id); }
    static void Describe(Type<WndForm_PerformanceEditor>& type);

private:
    using ConfirmBox = WndForm_PerformanceEditor_ConfirmBox;

    struct Drag {
        std::shared_ptr<Node> node;
        // Owned, so that the leaf finds its way back even if this node's box is closed meanwhile.
        std::shared_ptr<Node> parent;
        int index;
    };

    bool V_Create(const ArgList& args) override;
    void V_Update(float dTime) override;
    bool V_ProcessKeyClick(KeyCode key) override;

    template <class Panel>
    void Build(std::shared_ptr<Panel>& panel, std::string_view name);
    void OnEscape();

    void AskForFileName(void (WndForm_PerformanceEditor::*accept)(const std::string& name));
    void ShowError(std::string message);
    void NewFileCallback(const std::string& name);
    void SaveAsCallback(const std::string& name);
    void SetFileName(const std::string& name);
    void OpenFile(const std::string& name);

    bool ShowDropDownList(DropDownListType type, bool force);
    void HideDropDownList();
    void OnPickTransform(int index, const std::string& text);

    void UpdateDragNode();
    void FollowPointer(Node& node) const;
    static bool TryDrop();

    Handle<RectTransform> _root;
    std::shared_ptr<WndForm_PerformanceEditor_Element> _element;
    std::shared_ptr<WndForm_PerformanceEditor_Top> _top;
    std::shared_ptr<WndForm_PerformanceEditor_Middle> _middle;
    std::shared_ptr<WndForm_PerformanceEditor_Bottom> _bottom;
    std::shared_ptr<WndForm_PerformanceEditor_DropDownList> _dropDownList;
    std::shared_ptr<ConfirmBox> _confirmBox;

    EditorChoices _choices;
    EditorPlayback _playback;
    std::optional<Drag> _drag;
    std::string _modifyFileName;
    float _fileListScrollbarValue = 0;
    DropDownListType _dropDownListType = DropDownListType::None;
};

}  // namespace kavrix
