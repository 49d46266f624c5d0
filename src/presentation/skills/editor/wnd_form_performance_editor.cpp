/*
 * Runs the skill editor window: it builds the panels, drives playback each frame and handles
 * files, drop-down lists and dragged nodes. The panels call into this class, which passes work on
 * to the others. Edits are made to a working copy in PerformanceManager; Play reads it, and Save
 * stores it under _modifyFileName, where an empty name means that nothing may be saved. One
 * drop-down list serves all menus, so _dropDownListType records which one it shows last. A panel
 * whose part of the layout is absent stays null, hence the tests before use.
 */
#include "presentation/skills/editor/wnd_form_performance_editor.h"

#include "app/process/proc_manager.h"
#include "content/design/design_tables.h"
#include "engine/base/engine_log.h"
#include "engine/base/numbers.h"
#include "engine/base/per_run.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/events/event_system.h"
#include "engine/canvas/rect_transform_utility.h"
#include "engine/device/input.h"
#include "engine/reflect/type.h"
#include "presentation/skills/editor/bottom_panel.h"
#include "presentation/skills/editor/drop_down_list.h"
#include "presentation/skills/editor/element_holder.h"
#include "presentation/skills/editor/middle_panel.h"
#include "presentation/skills/editor/node_base.h"
#include "presentation/skills/editor/top_panel.h"
#include "presentation/skills/performance_manager.h"
#include "ui/framework/proxy_wnd_form.h"

namespace kavrix {

using Editor = WndForm_PerformanceEditor;
using Sub = WndForm_PerformanceEditor_Sub;

namespace {

// An empty part is found in every text, so an empty filter keeps all entries.
bool Mentions(std::string_view text, std::string_view part) { return text.find(part) != text.npos; }

// The editor never overwrites the presentations that were converted from XML.
bool IsLegacyName(std::string_view name) { return Mentions(name, ".xml"); }

}  // namespace

PerformanceEditorHooks& PerformanceEditorHooks::Instance() { return PerRun<PerformanceEditorHooks>(); }

std::shared_ptr<PerformanceAssetRoot> Editor::WorkingCopy() {
    return PerformanceManager::Instance().GetAsset(kWorkingCopy);
}

// The window's life.

void Editor::Toggle(ProxyWndForm& system, ProxyWndForm& defaults) {
    const Handle<Editor> open = Instance();
    // A layout that cannot be loaded must not leave the game without its windows.
    if (!open) {
        if (system.CreateWndForm(EWndFormID::WndForm_PerformanceEditor)) defaults.SetActive(false);
        return;
    }
    // The editor and the default windows take turns: showing one hides the other. A hidden editor
    // is kept and shown again, not rebuilt.
    const bool show = !open->IsShow();
    open->SetShow(show);
    defaults.SetActive(!show);
}

template <class Panel>
void Editor::Build(std::shared_ptr<Panel>& panel, std::string_view name) {
    const auto rect = _root ? _root->Find(name).As<RectTransform>() : nullptr;
    // Without a matching child the panel stays null and the window still opens.
    if (rect) panel = std::make_shared<Panel>(*this, *rect);
}

bool Editor::V_Create(const ArgList& args) {
    FindableWndForm::V_Create(args);
    Build(_element, "element");
    Build(_top, "top");
    Build(_middle, "middle");
    Build(_bottom, "bottom");
    Build(_dropDownList, "dropDownList");
    Build(_confirmBox, "confirmBox");

    // Declared outside the guarded call so that the choices are filled in any case, with an empty
    // list if nothing was assigned.
    EditorChoices::List animations;
    Guarded("EditorGetAnimDef", [&] { animations = EditorPlayback::GetAnimDef(); });
    _choices.Fill(std::move(animations));
    return true;
}

void Editor::V_Update(float dTime) {
    if (_dropDownList) _dropDownList->V_Update(dTime);
    _playback.Update(dTime);
    UpdateDragNode();
    // Space is polled here on release and goes through the same handler as other keys.
    if (Input::GetKeyUp(KeyCode::Space)) V_ProcessKeyClick(KeyCode::Space);
}

bool Editor::V_ProcessKeyClick(KeyCode key) {
    if (key == KeyCode::Space) Play();
    if (key == KeyCode::Escape) OnEscape();
    return key == KeyCode::Space || key == KeyCode::Escape;
}

// Each press undoes one layer: first an open list, then an open box, and only then the editor
// itself. Leaving works only while the game is in ProcessInGame; playback, transform and battle
// state are reset before the window is toggled away.
void Editor::OnEscape() {
    if (_dropDownList && _dropDownList->IsActive()) return HideDropDownList();
    if (_confirmBox && _confirmBox->IsActive()) return _confirmBox->SetActive(false);
    const auto processes = GameProcMgr::Instance();
    if (!processes || processes->eCurProcID() != EProcID::ProcessInGame) return;
    Stop();
    EditorPlayback::SetTransformPicID(0);
    EditorPlayback::SetBattleState(false);
    PerformanceEditorHooks::Instance().toggleEditor();
}

void Editor::Play() {
    // Stops the running playback first, so pressing Play again restarts from the beginning;
    // without a working copy it only stops.
    Stop();
    if (const auto tree = WorkingCopy()) _playback.Start(*tree);
}

void Editor::ShowBottom(bool show) {
    if (_bottom) _bottom->SetActive(show);
    // The middle panel takes the full size while the bottom one is hidden.
    if (_middle) _middle->SetFullSize(!show);
}

// Files.

void Editor::NewFile() { AskForFileName(&Editor::NewFileCallback); }

void Editor::SaveAs() {
    if (!_modifyFileName.empty()) AskForFileName(&Editor::SaveAsCallback);
}

void Editor::Save() {
    // The name is empty before a file is opened and while OpenFile is at work.
    if (_modifyFileName.empty() || IsLegacyName(_modifyFileName)) return;
    if (const auto tree = WorkingCopy()) PerformanceManager::Instance().SetAsset(_modifyFileName, *tree);
}

// Asks for a name and calls accept only after Ok and only with a name that is not empty, not the
// working copy's own entry and not a legacy one.
void Editor::AskForFileName(void (Editor::*accept)(const std::string& name)) {
    if (!_confirmBox) return;
    const auto check = [this, accept](ConfirmBox::Answer answer, const std::string& name) {
        if (answer != ConfirmBox::Answer::Ok) return;
        if (name.empty() || name == kWorkingCopy) return ShowError("檔案名稱不能為空。");
        if (IsLegacyName(name)) return ShowError("檔案名稱不能包含「.xml」。");
        (this->*accept)(name);
    };
    _confirmBox->SetData(ConfirmBox::ConfirmType::inputfield, "檔案名稱", "", check);
}

void Editor::ShowError(std::string message) {
    // No test for the box is needed: errors arise only from answers that the box itself delivered.
    _confirmBox->SetData(ConfirmBox::ConfirmType::content, "錯誤", std::move(message), nullptr);
}

void Editor::NewFileCallback(const std::string& name) {
    PerformanceManager& store = PerformanceManager::Instance();
    // An existing file is refused here, since the next line would replace it with an empty tree.
    if (store.IsAssetExist(name)) return ShowError("檔案名稱已經存在。");
    store.SetAsset(name, *PerformanceAssetRoot::New());
    OpenFile(name);
}

void Editor::SaveAsCallback(const std::string& name) {
    // The name has to be set first, because Save writes to _modifyFileName.
    SetFileName(name);
    Save();
}

void Editor::SetFileName(const std::string& name) {
    _modifyFileName = name;
    if (_top) _top->SetFileName(name);
}

// The name comes last: if the tree cannot be opened, a save must not put the old working copy in its place.
void Editor::OpenFile(const std::string& name) {
    SetFileName("");
    if (_bottom) _bottom->Clear();
    if (_middle) _middle->InitNodes(name);
    SetFileName(name);
}

// Lists and menus.

bool Editor::ShowDropDownList(DropDownListType type, bool force) {
    // True means that the list is open and the caller must now place and fill it. False means that
    // there is no list, or that a second click on the same button has just closed it. With force,
    // a list of the same type is reopened instead of closed.
    if (!_dropDownList || !_dropDownList->trans()) return false;
    if (!force && _dropDownList->IsActive() && _dropDownListType == type) {
        HideDropDownList();
        return false;
    }
    _dropDownListType = type;
    _dropDownList->SetActive(true);
    _dropDownList->SetIgnoreButtonUpHideDropDownList();
    return true;
}

// Callers have already tested the list or are callbacks from it, so it exists here.
void Editor::HideDropDownList() { _dropDownList->HideDropDownList(); }

void Editor::ShowFileList(Vector2 position, std::string_view filter) {
    if (!ShowDropDownList(DropDownListType::FileList, false)) return;
    std::vector<std::string> names = PerformanceManager::Instance().GetAllAssetName();
    // The filter is used up before this method returns; the callback must not capture it, as the
    // view may not outlive the call.
    std::erase_if(names, [&](const std::string& name) { return name == kWorkingCopy || !Mentions(name, filter); });
    const auto pick = [this](int, const std::string& name) {
        HideDropDownList();
        OpenFile(name);
    };
    _dropDownList->trans()->SetAnchoredPosition(position);
    // The scroll position is passed in and written back on change, so the next opening starts
    // where the last one ended.
    _dropDownList->SetData(pick, std::move(names), {}, _fileListScrollbarValue,
                           [this](float value) { _fileListScrollbarValue = value; });
}

void Editor::ShowTransformList(Vector2 position, std::string_view filter) {
    if (!ShowDropDownList(DropDownListType::TransformList, false)) return;
    // Stands at index 0 whatever the filter, which OnPickTransform relies on.
    std::vector<std::string> entries = {"Recover"};
    if (const auto* table = PicDefDataPacket::Instance()) {
        for (const int id : table->GetAllIDList()) {
            // Matches the digits anywhere: a filter of "12" keeps 12, 112 and 120 but drops 21.
            if (std::string text = std::to_string(id); Mentions(text, filter)) entries.push_back(std::move(text));
        }
    }
    _dropDownList->trans()->SetAnchoredPosition(position);
    _dropDownList->SetData(std::bind_front(&Editor::OnPickTransform, this), std::move(entries));
}

void Editor::OnPickTransform(int index, const std::string& text) {
    if (_top) _top->SetTransform(text);
    HideDropDownList();
    // The condition tests whether there is a number, not whether it is nonzero, so "Recover" does
    // pass on 0. A text that does not parse changes nothing.
    if (const auto id = index == 0 ? 0 : ParseInteger(text)) EditorPlayback::SetTransformPicID(*id);
}

void Editor::ShowBottomDropDownList(WndForm_PerformanceEditor_ButtonComp& row) {
    const auto button = Sub::GetRectTransform(row.button());
    if (!button || !ShowDropDownList(row.dropDownListType(), false)) return;
    const auto pick = [this, row = Handle(row)](int, const std::string& text) {
        HideDropDownList();
        // The row may be gone by the time of the pick, so its handle is tested. The bottom panel
        // owns the rows, so a live row implies a live panel; SharedFrom holds the row during the
        // call.
        if (row) _bottom->OnDropDownListChange(*SharedFrom(*row), text, false);
    };
    // The local point lies one button width along x, so the list opens beside the button rather
    // than over it.
    _dropDownList->trans()->SetPosition(button->TransformPoint({button->rect().size().x, 0, 0}));
    _dropDownList->SetData(pick, _choices.GetDropDownListTypeLists(row.dropDownListType()));
}

void Editor::ShowMiddleRightClickMenu(Node& node) {
    // Forced, because a right click on another node asks for the same type of list and must move
    // the menu there, not close it.
    if (!ShowDropDownList(DropDownListType::MiddleRightClickMenu, true)) return;
    const auto pick = [this, node = Handle(node)](int index, const std::string&) {
        HideDropDownList();
        // Holds the node for the whole call, even if the chosen entry removes it from the tree.
        if (node) SharedFrom(*node)->ShowMenuCallback(index);
    };
    _dropDownList->trans()->SetPosition(node.GetTopRightWorldPosition());
    _dropDownList->SetData(pick, node.GetMenuList(), node.GetMenuReadOnlyList());
}

// Drag and drop.

void Editor::CreateDragNode(std::shared_ptr<Node> parent, int index) {
    // Only leaves can be dragged; for any other copied node no drag begins.
    const auto leaf = std::dynamic_pointer_cast<PerformanceAssetLeaf>(copyAssetNodeBase);
    if (!leaf) return;
    const auto node = Node::CreateNodeLeaf(*this, nullptr, static_cast<Performance::PerformanceType>(leaf->pType));
    _drag = {node, std::move(parent), index};
    if (node) node->InitNode(leaf);
}

void Editor::UpdateDragNode() {
    if (!_drag) return;
    if (_drag->node && Input::GetMouseButton(0)) return FollowPointer(*_drag->node);

    // Clears the drag before the drop is handled, so the release is processed once and the next
    // frame finds nothing to do.
    const Drag ended = *std::exchange(_drag, std::nullopt);
    if (ended.node) ended.node->DestroyNodeComp();
    if (TryDrop()) return;
    // No panel took the drop, so the asset returns to its old parent at its old index. With
    // kNoIndex there is no place to return it to.
    if (ended.parent && ended.index != Node::kNoIndex) ended.parent->AddChildAsset(copyAssetNodeBase, ended.index);
}

// The box hangs by its top left corner from that of the window.
void Editor::FollowPointer(Node& node) const {
    const Handle<Canvas> canvas = _root ? _root->GetComponent<Canvas>() : nullptr;
    const Vector2 pointer = Input::mousePosition().xy();
    Vector2 local;
    if (!canvas ||
        !RectTransformUtility::ScreenPointToLocalPointInRectangle(*_root, pointer, canvas->eventCamera(), local)) {
        return;
    }
    // Shifts from centre to top left coordinates and puts the middle of the box under the pointer.
    // In a 1000 by 600 window, a 200 by 100 box with the pointer at the centre gets (400, -250),
    // so it spans 400 to 600 across and its own centre is at (500, -300).
    const Vector2 slack = (_root->rect().size() - node.GetSize()) / 2;
    node.SetNodeCompPosition(local - _root->rect().center() + Vector2{slack.x, -slack.y});
}

bool Editor::TryDrop() {
    for (const RaycastResult& hit : EventSystem::RaycastAll(Input::mousePosition().xy())) {
        const Handle<Sub> panel = hit.isValid() ? Sub::GetParams(*hit.gameObject) : nullptr;
        // Hits are tried in the order of the raycast, and the first panel to accept ends the
        // search; one that declines lets the next have its turn.
        if (panel && SharedFrom(*panel)->TryRayCast()) return true;
    }
    return false;
}

void Editor::Describe(Type<Editor>& type) {
    type.Extends<WndForm>().NativeOnly().Field("_root", &Editor::_root, Native);
}

}  // namespace kavrix
