/*
 * Shows the node tree behind a mask and scrolls it by moving the anchor that the root box hangs
 * from. The root node reports the size of the open tree to UpdateScrollbarTotalSize; zooming and
 * resizing the panel lead to the same recalculation in UpdateScrollbars. From the scaled size and
 * the mask comes an overflow for each axis, which maps a bar's value of 0 to 1 onto a distance
 * from the anchor's home position.
 */
#include "presentation/skills/editor/middle_panel.h"

#include "engine/canvas/controls/scrollbar.h"
#include "presentation/skills/editor/node_base.h"
#include "presentation/skills/editor/wnd_form_performance_editor.h"
#include "presentation/skills/performance_manager.h"
#include "ui/widgets/layout_parts.h"

namespace kavrix {
namespace {

constexpr float kMargin = 20;
constexpr float kWheelStep = 20;
constexpr float kBottomHeight = 200;

}  // namespace

using Middle = WndForm_PerformanceEditor_Middle;

// Members are initialised in the order of their declaration, which matters here: the anchor is
// looked up in the mask, and its home position is read from the anchor. As a bar's value grows,
// the anchor moves towards negative x but positive y.
Middle::WndForm_PerformanceEditor_Middle(WndForm_PerformanceEditor& editor, RectTransform& trans)
    : WndForm_PerformanceEditor_Sub(editor, trans),
      _mask(GetChild("mask")),
      _anchor(GetChild(_mask, "anchor")),
      _anchorPos(GetPosition(_anchor)),
      _axes{{{&Vector2::x, -1, GetControl<Scrollbar>("scrollbarH")},
             {&Vector2::y, 1, GetControl<Scrollbar>("scrollbarV")}}} {
    for (const ScrollAxis& axis : _axes) Connect(axis);
}

void Middle::Connect(const ScrollAxis& axis) {
    if (!axis.bar) return;
    ShowPart(axis.bar, false);
    AddListener(axis.bar, &Scrollbar::onValueChanged, [this, axis](float value) { ScrollTo(axis, value); });
    AddEventListener(axis.bar->gameObject(), EventTriggerType::Scroll, [this, axis](const PointerEventData& event) {
        // Only whole wheel steps count: a delta of 1.6 scrolls 20 units and one of 0.4 none.
        // Dividing by the overflow keeps that distance the same for trees of any size; with an
        // overflow of 200, one step changes the value by 0.1.
        const float distance = std::trunc(event.scrollDelta.*axis.coordinate) * kWheelStep;
        if (Overflow(axis) > 0) axis.bar->SetValue(axis.bar->value() - distance / Overflow(axis));
    });
}

void Middle::InitNodes(const std::string& assetName) {
    if (!_anchor) return;
    // The member is emptied first, so an early return below leaves the panel without a root rather
    // than with one whose box is gone.
    if (const auto old = std::exchange(_nodeRoot, nullptr)) old->DestroyNodeComp();

    PerformanceManager& store = PerformanceManager::Instance();
    const auto asset = store.GetAsset(assetName);
    if (!asset) return;
    asset->GetMaxNodeID();  // throws for a group that a script has put inside itself, whose boxes would never end
    const auto workingCopy = store.SetAsset(WndForm_PerformanceEditor::kWorkingCopy, *asset);

    const auto root = _nodeRoot = WndForm_PerformanceEditor_NodeBase::CreateNodeRoot(editor(), _anchor);
    if (!root) return;
    // The root's box sits at the anchor's origin, so moving the anchor moves the whole tree.
    root->SetNodeCompPosition({});
    root->InitNode(workingCopy);
    root->OpenNodes(true, true);
}

void Middle::UpdateScrollbarTotalSize(Vector2 size) {
    _srcTotalSize = size;
    UpdateScrollbars();
}

void Middle::SetUIScale(float scale) {
    _uiScale = Mathf::Clamp01(scale);
    ShowPart(_anchor, _uiScale > 0);
    // At scale 0 the anchor is only hidden; its transform and the bars stay as they were until a
    // positive scale comes.
    if (!IsPartShown(_anchor)) return;
    _anchor->transform().SetLocalScale({_uiScale, _uiScale, 1});
    UpdateScrollbars();
}

void Middle::SetFullSize(bool full) {
    if (trans()) trans()->SetOffsetMin({trans()->offsetMin().x, full ? 0 : kBottomHeight});
    UpdateScrollbars();
}

float Middle::Overflow(const ScrollAxis& axis) const {
    // A tree 500 high in a mask 400 high overflows by 500 - (400 - 20) = 120, so the last 20 units
    // scrolled are an empty margin.
    return _totalSize.*axis.coordinate - (GetSize(_mask).*axis.coordinate - kMargin);
}

void Middle::UpdateScrollbars() {
    // The home offset counts as part of the content. Its y is negated because the tree grows
    // towards negative y: a home of (10, -15) adds 10 to the width and 15 to the height before
    // scaling.
    _totalSize = (_srcTotalSize + Vector2{_anchorPos.x, -_anchorPos.y}) * _uiScale;
    for (const ScrollAxis& axis : _axes) {
        const float overflow = Overflow(axis);
        // The value is derived from where the anchor stands now, so a change of size keeps the
        // distance scrolled. With a home x of 10, a current x of -50 and an overflow of 120, 60
        // units are scrolled and the value is 0.5.
        const float scrolled = (GetPosition(_anchor) - _anchorPos).*axis.coordinate * axis.direction;
        const float value = overflow > 0 ? Mathf::Clamp01(scrolled / overflow) : 0;
        ShowPart(axis.bar, overflow > 0);
        // The bar is set silently because ScrollTo follows directly, which also places the anchor
        // where the layout has no bar.
        if (axis.bar) axis.bar->SetValueWithoutNotify(value);
        ScrollTo(axis, value);
    }
}

void Middle::ScrollTo(const ScrollAxis& axis, float value) {
    Vector2 position = GetPosition(_anchor);
    // The overflow is cut off at 0, so a tree that fits returns to its home position.
    position.*axis.coordinate = _anchorPos.*axis.coordinate + axis.direction * std::max(Overflow(axis), 0.0f) * value;
    SetPosition(position, _anchor);
}

}  // namespace kavrix
