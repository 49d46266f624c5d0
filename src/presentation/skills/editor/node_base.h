// A node of the skill editor's tree: it mirrors one record of the working copy in a box, and owns the nodes of the
// record's children while it is open. Every change is made to the records, through the node that holds them, which then
// builds its children anew. So a node is often discarded inside its own handler: whoever calls it pins it.
#pragma once

#include "presentation/skills/editor/node_comp.h"
#include "presentation/skills/performance_enums.h"

namespace kavrix {

struct PerformanceAssetBase;

// An entry of a node's context menu.
struct WndForm_PerformanceEditor_Node_ShowMenu {
    enum class Action { NewComposite, NewLeaf, Cut, Copy, Paste, Delete };

    Action action;
    Performance::TriggerType tType = {};      // of a new composite
    Performance::PerformanceType pType = {};  // of a new leaf

    std::string ToString() const;
};

class WndForm_PerformanceEditor_NodeBase : public Object {
public:
    using Node = WndForm_PerformanceEditor_NodeBase;
    using NodeComp = WndForm_PerformanceEditor_NodeComp;
    using MenuEntry = WndForm_PerformanceEditor_Node_ShowMenu;
    using Record = std::shared_ptr<PerformanceAssetBase>;

    static constexpr int kNoIndex = -1;

    // The nodes come unbound; InitNode follows. Null for an unknown kind, and where the layout lacks what a box needs.
    static std::shared_ptr<Node> CreateNodeRoot(WndForm_PerformanceEditor& editor, Handle<GameObject> anchor);
    static std::shared_ptr<Node> CreateNodeComposite(Node& parent, Performance::TriggerType trigger);
    // Without a parent the box floats over the whole window.
    static std::shared_ptr<Node> CreateNodeLeaf(WndForm_PerformanceEditor& editor, Node* parent,
                                                Performance::PerformanceType kind);

    WndForm_PerformanceEditor_NodeBase(Node* parent, std::shared_ptr<NodeComp> box);

    virtual void InitNode(const Record& record);
    virtual void UpdateNodeText() {}
    const Record& nodeInfo() const { return _nodeInfo; }

    // The box does nothing once its layout object is destroyed.
    NodeComp& nodeComp() const { return *_nodeComp; }
    void DestroyNodeComp() { _nodeComp->Destroy(); }
    void SetNodeCompPosition(Vector2 position) { NodeComp::SetPosition(position, _nodeComp->gameObject()); }
    Vector2 GetSize() const { return NodeComp::GetSize(_nodeComp->gameObject()); }
    Vector3 GetTopRightWorldPosition() const;

    // With `openChildNodes`, all the way down.
    void OpenNodes(bool open, bool openChildNodes);
    void PressNodes() { OpenNodes(!_openChildNodes, false); }

    // Ignores a record of the wrong level. An index that is none of the list's appends.
    virtual void AddChildAsset(const Record&, [[maybe_unused]] int index) {}
    // Answers where the record was.
    virtual int RemoveChildAsset(const Record&) { return kNoIndex; }

    void ShowContent();
    void DetchBottom() { _nodeComp->ShowCircle1(false); }

    void ShowMenu();
    // Both end with the entry that cancels.
    std::vector<std::string> GetMenuList() const;
    std::vector<bool> GetMenuReadOnlyList() const;
    void ShowMenuCallback(int index);

    virtual void DragNode([[maybe_unused]] bool copy) {}
    // Takes a dropped leaf, which is in the clipboard, if this node's menu can paste.
    bool TryRayCast();

protected:
    virtual void V_OpenNodes([[maybe_unused]] bool openChildNodes) {}
    virtual void V_UpdateTotalSize([[maybe_unused]] Vector2 size) {}
    // Answers whether the node has a page.
    virtual bool V_ShowContent() { return false; }
    virtual bool IsReadOnly(const MenuEntry& entry) const;

    WndForm_PerformanceEditor& editor() const { return _nodeComp->editor(); }
    std::shared_ptr<Node> PinParent() const { return _parentNode ? SharedFrom(*_parentNode) : nullptr; }
    void AddChildNode(std::shared_ptr<Node> child) { _childNodes.push_back(std::move(child)); }
    // Opens the node with new, closed children.
    void RebuildChildNodes();

    std::vector<MenuEntry> _showMenuLists;

private:
    void DiscardChildNodes();
    void UpdateChildPosition();
    void UpdateTotalSize(bool noticeParent);
    void Perform(const MenuEntry& entry);
    void AddWithNewIds(const Record& record);
    void RemoveFromParent();

    Handle<Node> _parentNode;
    std::shared_ptr<NodeComp> _nodeComp;
    Record _nodeInfo;
    std::vector<std::shared_ptr<Node>> _childNodes;
    Vector2 _totalSize;  // of the box and all that is open below it
    bool _openChildNodes = false;
};

}  // namespace kavrix
