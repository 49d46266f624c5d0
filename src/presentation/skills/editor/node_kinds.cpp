// The kinds of node in the skill editor's tree. Leaves that differ only in their page share a class.
#include <algorithm>

#include "engine/base/format.h"
#include "engine/reflect/class_info.h"
#include "presentation/skills/editor/bottom_panel.h"
#include "presentation/skills/editor/element_holder.h"
#include "presentation/skills/editor/middle_panel.h"
#include "presentation/skills/editor/node_base.h"
#include "presentation/skills/editor/property_pages.h"
#include "presentation/skills/editor/wnd_form_performance_editor.h"
#include "presentation/skills/performance_leaves.h"

namespace kavrix {

using Editor = WndForm_PerformanceEditor;
using NodeBase = WndForm_PerformanceEditor_NodeBase;

namespace {

using Performance::PerformanceType;
using Performance::TriggerType;
using Action = NodeBase::MenuEntry::Action;
using Bottom = WndForm_PerformanceEditor_Bottom;
using Box = std::shared_ptr<NodeBase::NodeComp>;
using Menu = std::vector<NodeBase::MenuEntry>;

constexpr Color kBranchColor{0.25f, 0.68f, 0.79f, 1};
constexpr Color kLeafColor{0.79f, 0.36f, 0.64f, 1};
// The root's menu offers these triggers, and CreateNodeComposite refuses any other.
constexpr TriggerType kTriggers[] = {TriggerType::Cast, TriggerType::Fire, TriggerType::Hit};

// An entry to add each kind of leaf, and then these.
Menu NewLeavesAnd(std::initializer_list<Action> actions) {
    Menu menu;
    // The entries follow the order of LeafPages, and the position in this list is the index that
    // ShowMenuCallback receives.
    for (const LeafPage& page : LeafPages()) menu.push_back({.action = Action::NewLeaf, .pType = page.kind});
    for (const Action action : actions) menu.push_back({action});
    return menu;
}

// Gives `Base` the children of a record of the class `Holder`.
template <class Base, class Holder>
class WithChildren : public Base {
public:
    using Base::Base;

    void InitNode(const NodeBase::Record& record) override {
        Base::InitNode(record);
        // This must follow Base::InitNode, which switches the second marker off.
        MarkChildren();
    }

    void AddChildAsset(const NodeBase::Record& record, int index) override {
        // The cast enforces the levels of the tree: a record that is not of the holder's child
        // type, or is null, leaves the list unchanged.
        const auto child = std::dynamic_pointer_cast<Child>(record);
        if (!holder() || !child) return;
        auto& children = holder()->nodes;
        // In a list of three, index 1 inserts before the second child, while 3 and kNoIndex both
        // append.
        children.insert(index >= 0 && index < std::ssize(children) ? children.begin() + index : children.end(), child);
        OnChildrenChanged();
    }

    int RemoveChildAsset(const NodeBase::Record& record) override {
        if (!holder()) return NodeBase::kNoIndex;
        auto& children = holder()->nodes;
        // Records are compared by identity, not by content, so a clone with equal fields is not
        // found.
        const auto found = std::find(children.begin(), children.end(), record);
        if (found == children.end()) return NodeBase::kNoIndex;
        const auto index = static_cast<int>(found - children.begin());
        children.erase(found);
        // This discards the child nodes, and `record` may be a reference into one of them, as it
        // is when RemoveFromParent passes its own. So the record is not used after this call, and
        // the index is already a local.
        OnChildrenChanged();
        return index;
    }

protected:
    // Null when a script has given the record the kind of another class.
    Holder* holder() const { return dynamic_cast<Holder*>(this->nodeInfo().get()); }

private:
    using Child = typename decltype(Holder::nodes)::value_type::element_type;

    void V_OpenNodes(bool openChildNodes) override {
        if (!holder()) return;
        for (const auto& record : std::vector(holder()->nodes)) {  // an action's box asks the script
            const auto child = record ? CreateChild(*record) : nullptr;
            // A null record or one of an unknown kind gets no box but stays in the list. The boxes
            // may therefore be fewer than the records, which is why removal searches by record and
            // not by a box's position.
            if (!child) continue;
            // A child is bound to its record before it opens, since opening reads the record's
            // list. It is added last, with its branch complete, so the parent can measure it as it
            // stands.
            child->InitNode(record);
            if (openChildNodes) child->OpenNodes(true, true);
            this->AddChildNode(child);
        }
    }

    // The static type of the holder's list picks the overload, so a composite record gets a
    // composite box and a leaf record a leaf box.
    std::shared_ptr<NodeBase> CreateChild(const PerformanceAssetComposite& record) {
        return NodeBase::CreateNodeComposite(*this, static_cast<TriggerType>(record.triggerType));
    }
    std::shared_ptr<NodeBase> CreateChild(const PerformanceAssetLeaf& record) {
        return NodeBase::CreateNodeLeaf(this->editor(), this, static_cast<PerformanceType>(record.pType));
    }

    void OnChildrenChanged() {
        // Rebuilding leaves the node open even if it was closed, so a record that was just added
        // comes into view. The marker follows, as the list may have become empty or gained its
        // first child.
        this->RebuildChildNodes();
        MarkChildren();
    }
    void MarkChildren() { this->nodeComp().ShowCircle2(holder() && !holder()->nodes.empty()); }
};

class WndForm_PerformanceEditor_NodeRoot final : public WithChildren<NodeBase, PerformanceAssetRoot> {
public:
    explicit WndForm_PerformanceEditor_NodeRoot(Box box) : WithChildren(nullptr, std::move(box)) {
        for (const TriggerType trigger : kTriggers) _showMenuLists.push_back({Action::NewComposite, trigger});
    }

    void InitNode(const Record& record) override {
        WithChildren::InitNode(record);
        nodeComp().SetBoxColor(kBranchColor);
        nodeComp().SetLineText("表演", "");
    }

private:
    bool IsReadOnly(const MenuEntry& entry) const override {
        // An entry is greyed out once the root has a composite with that trigger, so the menu
        // offers each trigger once. This replaces the base rule about pasting, as the root has no
        // paste entry.
        return holder() && holder()->IsChildTriggerTypeExist(static_cast<int>(entry.tType));
    }

    void V_UpdateTotalSize(Vector2 size) override {
        // The root's size is that of the whole open tree, which makes this the point where layout
        // changes reach the scrollbars.
        if (auto* middle = editor().middle()) middle->UpdateScrollbarTotalSize(size);
    }
};

class WndForm_PerformanceEditor_NodeComposite final : public WithChildren<NodeBase, PerformanceAssetComposite> {
public:
    WndForm_PerformanceEditor_NodeComposite(Node& parent, Box box, TriggerType trigger)
        : WithChildren(&parent, std::move(box)), _trigger(trigger) {
        // With a paste entry, a composite also accepts dropped leaves. It cannot be cut or copied
        // itself.
        _showMenuLists = NewLeavesAnd({Action::Paste, Action::Delete});
    }

    void InitNode(const Record& record) override {
        WithChildren::InitNode(record);
        nodeComp().SetBoxColor(kBranchColor);
        nodeComp().SetLineText(DisplayText(_trigger), "");
    }

private:
    bool V_ShowContent() override {
        if (Bottom* bottom = editor().bottom()) {
            bottom->AttachNode(*this);
            AddRows(*bottom, CompositeRows());
            // The scrollbar is sized last, once the rows are in place.
            bottom->UpdateScrollbarSize();
        }
        return true;
    }

    TriggerType _trigger;
};

class WndForm_PerformanceEditor_NodeLeaf : public NodeBase {
public:
    // The node keeps a reference to the page, not a copy, so the page must outlive it.
    WndForm_PerformanceEditor_NodeLeaf(Node* parent, Box box, const LeafPage& page)
        : NodeBase(parent, std::move(box)), _page(page) {
        // There is no paste entry, so a plain leaf refuses drops; a group replaces this list.
        _showMenuLists = {{Action::Cut}, {Action::Copy}, {Action::Delete}};
    }

    void InitNode(const Record& record) override {
        NodeBase::InitNode(record);
        nodeComp().SetBoxColor(kLeafColor);
        UpdateNodeText();
    }

    void UpdateNodeText() override {
        // For a record of another class the lines stay as they are, which after InitNode means
        // empty.
        if (!FitsPage()) return;
        PerformanceAssetBase& record = *nodeInfo();
        std::string summary;
        // Without a summary field the second line stays empty; otherwise it reads as the field's
        // name, a colon and the value shown.
        if (const char* field = _page.summaryField) {
            summary = Format("{0}:{1}", field, ShownValue(record, field, editor().choices(), _page.summaryList));
        }
        nodeComp().SetLineText(Format("{0}-{1}{2}", record.nodeID, DisplayText(_page.kind), record.GetEditorDesc()),
                               std::move(summary));
    }

    void DragNode(bool copy) override {
        Editor& window = editor();
        // A second pointer would take the clipboard from under the leaf that is in the air.
        if (window.isDragging()) return;
        // The clipboard is filled before the removal below, since a drop pastes from it.
        window.copyAssetNodeBase = nodeInfo()->Clone();
        const auto parent = copy ? nullptr : PinParent();
        // A copy passes no parent and kNoIndex, and the record stays where it is. A move takes the
        // record out at once and passes the parent with the old index, the place it would go back
        // to. Taking it out discards this node, so nothing of it is used afterwards.
        window.CreateDragNode(parent, parent ? parent->RemoveChildAsset(nodeInfo()) : kNoIndex);
    }

protected:
    virtual void FillPage(Bottom& bottom) { AddRows(bottom, _page.rows); }

private:
    // Not when a script has given the record the kind of another class.
    bool FitsPage() const { return nodeInfo()->GetClass().simpleName() == "PerformanceAsset" + EnumName(_page.kind); }

    bool V_ShowContent() override {
        // Answering false keeps ShowContent from marking a node that has no page to show.
        if (!FitsPage()) return false;
        if (Bottom* bottom = editor().bottom()) {
            bottom->AttachNode(*this);
            FillPage(*bottom);
            bottom->UpdateScrollbarSize();
        }
        return true;
    }

    const LeafPage& _page;
};

class WndForm_PerformanceEditor_NodeGroup final
    : public WithChildren<WndForm_PerformanceEditor_NodeLeaf, PerformanceAssetGroup> {
public:
    WndForm_PerformanceEditor_NodeGroup(Node* parent, Box box, const LeafPage& page)
        : WithChildren(parent, std::move(box), page) {
        // Replaces the list set by the leaf's constructor; the paste entry lets a group accept
        // dropped leaves.
        _showMenuLists = NewLeavesAnd({Action::Cut, Action::Copy, Action::Paste, Action::Delete});
    }
};

// Its page ends with what the script knows of the chosen animation.
class WndForm_PerformanceEditor_NodeAction final : public WndForm_PerformanceEditor_NodeLeaf {
public:
    using WndForm_PerformanceEditor_NodeLeaf::WndForm_PerformanceEditor_NodeLeaf;

    void UpdateNodeText() override {
        WndForm_PerformanceEditor_NodeLeaf::UpdateNodeText();
        // A refreshed text may mean a different animation, so the figures are fetched again with
        // it.
        UpdateAnimationInfo();
    }

private:
    // Each title is also the key by which SetInfo finds its row, so FillPage and
    // UpdateAnimationInfo must use the same constants.
    static constexpr const char* kLength = "長度";
    static constexpr const char* kFrameRate = "FrameRate";
    static constexpr const char* kFrames = "總Frame";

    void FillPage(Bottom& bottom) override {
        WndForm_PerformanceEditor_NodeLeaf::FillPage(bottom);
        for (const char* title : {kLength, kFrameRate, kFrames}) bottom.AddButtonComp(title);
        // The rows have to exist before their values can be set.
        UpdateAnimationInfo();
    }

    void UpdateAnimationInfo() {
        const auto* action = dynamic_cast<const PerformanceAssetAction*>(nodeInfo().get());
        const auto info = action ? EditorPlayback::GetActionInfo(action->anim) : std::nullopt;
        Bottom* bottom = editor().bottom();
        // InitNode also leads here for nodes whose page is not open, so the values are written
        // only while the bottom panel shows this node. Without information on the animation the
        // rows keep what they have.
        if (!info || !bottom || !bottom->Shows(*this)) return;
        bottom->SetInfo(kLength, ToText(info->length));
        bottom->SetInfo(kFrameRate, ToText(info->frameRate));
        // The number of frames is the product of the other two: a length of 2 at 30 frames per
        // unit gives 60.
        bottom->SetInfo(kFrames, ToText(info->length * info->frameRate));
    }
};

Box CreateBox(Editor& editor, Handle<GameObject> anchor, std::string name) {
    const auto rect =
        editor.element() ? NodeBase::NodeComp::AddChild(anchor, editor.element()->GetNodeComp()) : nullptr;
    // Null when the element panel, its template or the anchor is missing; the factories then
    // return null as well and make no node.
    if (!rect) return nullptr;
    rect->gameObject().SetName(std::move(name));
    return std::make_shared<NodeBase::NodeComp>(editor, *rect);
}

}  // namespace

std::shared_ptr<NodeBase> NodeBase::CreateNodeRoot(Editor& editor, Handle<GameObject> anchor) {
    const Box box = CreateBox(editor, anchor, "Root");
    return box ? std::make_shared<WndForm_PerformanceEditor_NodeRoot>(box) : nullptr;
}

std::shared_ptr<NodeBase> NodeBase::CreateNodeComposite(Node& parent, TriggerType trigger) {
    // Checked before the box is made, so a refused trigger leaves no stray clone in the layout.
    if (std::ranges::count(kTriggers, trigger) == 0) return nullptr;
    const Box box = CreateBox(parent.editor(), parent.nodeComp().anchor(), EnumName(trigger));
    return box ? std::make_shared<WndForm_PerformanceEditor_NodeComposite>(parent, box, trigger) : nullptr;
}

std::shared_ptr<NodeBase> NodeBase::CreateNodeLeaf(Editor& editor, Node* parent, PerformanceType kind) {
    const auto pages = LeafPages();
    const auto page = std::ranges::find(pages, kind, &LeafPage::kind);
    // A kind without a page has no node, and V_OpenNodes skips its record.
    if (page == pages.end()) return nullptr;
    const Box box =
        CreateBox(editor, parent ? parent->nodeComp().anchor() : editor.root()->gameObject(), EnumName(kind));
    if (!box) return nullptr;
    switch (kind) {
        // Actions and groups need behaviour of their own; the default class takes what sets the
        // other kinds apart from their page.
        case PerformanceType::Action: return std::make_shared<WndForm_PerformanceEditor_NodeAction>(parent, box, *page);
        case PerformanceType::Group: return std::make_shared<WndForm_PerformanceEditor_NodeGroup>(parent, box, *page);
        default: return std::make_shared<WndForm_PerformanceEditor_NodeLeaf>(parent, box, *page);
    }
}

}  // namespace kavrix
