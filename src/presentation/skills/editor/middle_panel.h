// The skill editor's view of the tree: it owns the root node, and scrolls and zooms the boxes.
#pragma once

#include "presentation/skills/editor/editor_sub.h"

namespace kavrix {

class Scrollbar;
class WndForm_PerformanceEditor_NodeBase;

class WndForm_PerformanceEditor_Middle final : public WndForm_PerformanceEditor_Sub {
public:
    WndForm_PerformanceEditor_Middle(WndForm_PerformanceEditor& editor, RectTransform& trans);

    // Makes a clone of that presentation the working copy, and shows it with every node open.
    void InitNodes(const std::string& assetName);
    // The unscaled size of the tree. The scroll position is kept as far as that allows.
    void UpdateScrollbarTotalSize(Vector2 size);
    // From 0, which hides the tree, to 1.
    void SetUIScale(float scale);
    // Whether the panel also takes the room of the bottom panel.
    void SetFullSize(bool full);

private:
    struct ScrollAxis {
        float Vector2::*coordinate;
        float direction;  // in which the anchor moves as the bar's value grows
        Handle<Scrollbar> bar;
    };

    void Connect(const ScrollAxis& axis);
    // How much of the tree is out of view; not positive when all of it fits.
    float Overflow(const ScrollAxis& axis) const;
    void UpdateScrollbars();
    void ScrollTo(const ScrollAxis& axis, float value);

    Handle<GameObject> _mask;
    Handle<GameObject> _anchor;
    Vector2 _anchorPos;  // the tree's home
    std::array<ScrollAxis, 2> _axes;
    std::shared_ptr<WndForm_PerformanceEditor_NodeBase> _nodeRoot;
    Vector2 _srcTotalSize;
    Vector2 _totalSize;
    float _uiScale = 1;
};

}  // namespace kavrix
