/*
 * Keeps boxes in step with records: opening a node builds its children, UpdateChildPosition stacks
 * them, and UpdateTotalSize passes changes of size up to the root. Menu choices and dropped leaves
 * meet in Perform, which edits the records through AddChildAsset or RemoveChildAsset and leaves it
 * to those to rebuild the boxes. The nodes share one clipboard on the editor window, and it is
 * filled with clones, so later edits to a record do not reach it.
 */
#include "presentation/skills/editor/node_base.h"

#include <algorithm>
#include <limits>

#include "presentation/skills/editor/bottom_panel.h"
#include "presentation/skills/editor/wnd_form_performance_editor.h"
#include "presentation/skills/performance_asset.h"

namespace kavrix {

using Editor = WndForm_PerformanceEditor;
using NodeBase = WndForm_PerformanceEditor_NodeBase;

std::string WndForm_PerformanceEditor_Node_ShowMenu::ToString() const {
    switch (action) {
        case Action::NewComposite: return "新增 " + DisplayText(tType);
        case Action::NewLeaf: return "新增 " + DisplayText(pType);
        case Action::Cut: return "剪下";
        case Action::Copy: return "複製";
        case Action::Paste: return "貼上";
        case Action::Delete: return "刪除";
    }
    return {};
}

NodeBase::WndForm_PerformanceEditor_NodeBase(Node* parent, std::shared_ptr<NodeComp> box)
    : _parentNode(parent), _nodeComp(std::move(box)) {
    // The box gets a handle and not a shared_ptr, so the node and its box do not own each other.
    _nodeComp->SetNodeBase(*this);
}

void NodeBase::InitNode(const Record& record) {
    _nodeInfo = record;
    _nodeComp->SetLineText("", "");
    _nodeComp->ShowLeftLine(static_cast<bool>(_parentNode));
    // A rebuild makes a new node for the same record, so the bottom panel is asked whether its
    // page belongs here before the marker is set.
    _nodeComp->ShowCircle1(editor().bottom() && editor().bottom()->ReattachNode(*this));
    _nodeComp->ShowCircle2(false);
    UpdateChildPosition();
    // The parent is not told yet: it adds this node to its children only after InitNode and
    // measures them afterwards.
    UpdateTotalSize(false);
}

Vector3 NodeBase::GetTopRightWorldPosition() const {
    constexpr int kTopRight = 2;
    return _nodeComp->trans() ? _nodeComp->trans()->GetWorldCorners()[kTopRight] : Vector3::zero();
}

// Children and their layout.

void NodeBase::OpenNodes(bool open, bool openChildNodes) {
    if (!open) DiscardChildNodes();
    // V_OpenNodes appends children, so running it on an open node would double them. It follows
    // that a node which is already open does not pass `openChildNodes` down.
    if (open && !_openChildNodes) V_OpenNodes(openChildNodes);
    _openChildNodes = open;
    // Positions come before sizes, because UpdateTotalSize reads them back from the boxes.
    UpdateChildPosition();
    // Where a whole branch opens, each parent measures its children once it has them all.
    UpdateTotalSize(!openChildNodes);
}

// The closed state is not measured: a tree that shrank for a moment would lose its scroll position.
void NodeBase::RebuildChildNodes() {
    DiscardChildNodes();
    OpenNodes(true, false);
}

void NodeBase::DiscardChildNodes() {
    _openChildNodes = false;
    // Destroying the direct children's boxes is enough, since deeper boxes hang from the anchors
    // inside them.
    for (const auto& child : std::exchange(_childNodes, {})) child->DestroyNodeComp();
}

void NodeBase::UpdateChildPosition() {
    float depth = 0;
    for (const auto& child : _childNodes) {
        child->SetNodeCompPosition({0, -depth});
        // The last child adds only its own box, so that the vertical line ends at it and not below
        // its branch. With boxes 30 high and two children whose branches measure 90 and 150, they
        // sit at 0 and -90, depth ends at 120 and the line is 120 - 30 = 90 long.
        depth += child == _childNodes.back() ? child->GetSize().y : child->_totalSize.y;
    }
    _nodeComp->ShowRightLine(!_childNodes.empty());
    _nodeComp->ShowVerticalLine(!_childNodes.empty());
    if (!_childNodes.empty()) _nodeComp->SetVerticalLineHeight(depth - GetSize().y);
}

void NodeBase::UpdateTotalSize(bool noticeParent) {
    if (!_nodeComp->gameObject()) return;
    const Vector2 before = std::exchange(_totalSize, GetSize());
    for (const auto& child : _childNodes) {
        const float top = NodeComp::GetPosition(child->_nodeComp->gameObject()).y;
        _totalSize.x = std::max(_totalSize.x, _nodeComp->GetAnchorPosition().x + child->_totalSize.x);
        // `top` is 0 or negative, so subtracting it adds the child's offset. Branches of 90 at 0
        // and 150 at -90 give a height of max(30, 90, 240) = 240 for a box 30 high.
        _totalSize.y = std::max(_totalSize.y, child->_totalSize.y - top);
    }
    // The climb stops at the first ancestor whose size stays the same. The parent moves its
    // children before it measures, as their offsets depend on this size.
    if (noticeParent && _totalSize != before && _parentNode) {
        _parentNode->UpdateChildPosition();
        _parentNode->UpdateTotalSize(true);
    }
    V_UpdateTotalSize(_totalSize);
}

// The page and the menu.

void NodeBase::ShowContent() {
    if (V_ShowContent()) _nodeComp->ShowCircle1(true);
}

void NodeBase::ShowMenu() { editor().ShowMiddleRightClickMenu(*this); }

std::vector<std::string> NodeBase::GetMenuList() const {
    std::vector<std::string> texts;
    for (const MenuEntry& entry : _showMenuLists) texts.push_back(entry.ToString());
    texts.push_back("取消");
    return texts;
}

std::vector<bool> NodeBase::GetMenuReadOnlyList() const {
    std::vector<bool> flags;
    for (const MenuEntry& entry : _showMenuLists) flags.push_back(IsReadOnly(entry));
    flags.push_back(false);
    return flags;
}

bool NodeBase::IsReadOnly(const MenuEntry& entry) const {
    return entry.action == MenuEntry::Action::Paste && !editor().copyAssetNodeBase;
}

void NodeBase::ShowMenuCallback(int index) {
    // The entry that cancels comes after the list, so its index falls outside and nothing happens:
    // with three entries, it is index 3.
    if (index >= 0 && index < std::ssize(_showMenuLists)) Perform(_showMenuLists[index]);
}

bool NodeBase::TryRayCast() {
    // Having a paste entry is what makes a node accept a drop; one without it refuses, and the
    // clipboard is left alone.
    const auto paste = std::ranges::find(_showMenuLists, MenuEntry::Action::Paste, &MenuEntry::action);
    if (paste == _showMenuLists.end()) return false;
    Perform(*paste);
    return true;
}

void NodeBase::Perform(const MenuEntry& entry) {
    using enum MenuEntry::Action;
    Record& clipboard = editor().copyAssetNodeBase;
    switch (entry.action) {
        case NewComposite:
            if (!Editor::WorkingCopy()) return;
            return AddChildAsset(PerformanceAssetBase::CreateNodeCompositeByType(static_cast<int>(entry.tType)),
                                 kNoIndex);
        case NewLeaf: return AddWithNewIds(PerformanceAssetBase::CreateNodeLeafByType(static_cast<int>(entry.pType)));
        // The clone is taken before the removal, which makes the parent rebuild its children and
        // discard this node.
        case Cut: clipboard = _nodeInfo->Clone(); return RemoveFromParent();
        case Copy: clipboard = _nodeInfo->Clone(); return;
        // Each paste clones the clipboard again, so pasting twice gives two separate records.
        case Paste: return AddWithNewIds(clipboard ? clipboard->Clone() : nullptr);
        case Delete: return RemoveFromParent();
    }
}

void NodeBase::AddWithNewIds(const Record& record) {
    // The highest id is read before the record joins the tree: if it is 7, the numbering starts at
    // 8. The std::min keeps the addition from overflowing when the highest id is already the
    // largest integer.
    const auto tree = Editor::WorkingCopy();
    if (!record || !tree) return;
    // SetNewNodeID refuses the largest integer.
    record->SetNewNodeID(std::min(tree->GetMaxNodeID(), std::numeric_limits<int>::max() - 1) + 1);
    AddChildAsset(record, kNoIndex);
}

void NodeBase::RemoveFromParent() {
    // The root has no parent, so nothing happens there. Pinning keeps the parent alive while it
    // rebuilds its children.
    if (const auto parent = PinParent()) parent->RemoveChildAsset(_nodeInfo);
}

}  // namespace kavrix
