// The box that shows one node of the skill editor's tree, and hands it the pointer's events. The node owns it.
#pragma once

#include "presentation/skills/editor/editor_sub.h"

namespace kavrix {

class WndForm_PerformanceEditor_NodeBase;

class WndForm_PerformanceEditor_NodeComp final : public WndForm_PerformanceEditor_Sub {
public:
    using WndForm_PerformanceEditor_Sub::WndForm_PerformanceEditor_Sub;

    void SetNodeBase(WndForm_PerformanceEditor_NodeBase& node);
    bool TryRayCast() override;

    void SetLineText(std::string line1, std::string line2);
    void SetBoxColor(Color color);

    // From the parent, towards the children, and along them.
    void ShowLeftLine(bool show) { Show("leftLine", show); }
    void ShowRightLine(bool show) { Show("rightLine", show); }
    void ShowVerticalLine(bool show) { Show("verticalLine", show); }
    void SetVerticalLineHeight(float height) { SetHeight(height, GetChild("verticalLine")); }
    // The first marker: the property page is this node's. The second: it has children, shown or not.
    void ShowCircle1(bool show) { Show("imgCircle1", show); }
    void ShowCircle2(bool show) { Show("imgCircle2", show); }

    // What the children's boxes hang from.
    Handle<GameObject> anchor() const { return GetChild("anchor"); }
    Vector2 GetAnchorPosition() const { return GetPosition(anchor()); }

private:
    void Show(std::string_view part, bool show);
    // Keeps the node through a handler that discards it.
    std::shared_ptr<WndForm_PerformanceEditor_NodeBase> PinNode() const;
    void OnPointerClick(const PointerEventData& event);
    void OnBeginDrag();

    Handle<WndForm_PerformanceEditor_NodeBase> _nodeBase;
};

}  // namespace kavrix
