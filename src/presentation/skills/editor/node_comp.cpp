/*
 * Turns pointer events on a box into calls on its node: a click on imgBox folds or unfolds, a left
 * click elsewhere opens the page, a right click opens the menu and a drag moves or copies.
 * SetNodeBase wires all of this, so a box is inert before it. Each handler pins the node first,
 * because the action may discard both.
 */
#include "presentation/skills/editor/node_comp.h"

#include "engine/device/input.h"
#include "presentation/skills/editor/node_base.h"
#include "ui/widgets/layout_parts.h"

namespace kavrix {

using NodeComp = WndForm_PerformanceEditor_NodeComp;

void NodeComp::SetNodeBase(WndForm_PerformanceEditor_NodeBase& node) {
    _nodeBase = node;
    AddEventListener(GetChild("imgBox"), EventTriggerType::PointerClick, [this](const PointerEventData&) {
        if (const auto pressed = PinNode()) pressed->PressNodes();
    });
    AddEventListener(gameObject(), EventTriggerType::PointerClick, std::bind_front(&NodeComp::OnPointerClick, this));
    AddEventListener(gameObject(), EventTriggerType::BeginDrag, [this](const PointerEventData&) { OnBeginDrag(); });
    // GetParams on the background then returns this box, whose TryRayCast hands a drop on to the
    // node.
    AddParams(GetChild("bg"));
}

bool NodeComp::TryRayCast() {
    const auto node = PinNode();
    return node && node->TryRayCast();
}

void NodeComp::SetLineText(std::string line1, std::string line2) {
    SetText(GetChild("txtLine1"), std::move(line1));
    SetText(GetChild("txtLine2"), std::move(line2));
}

void NodeComp::SetBoxColor(Color color) { SetPartColor(GetControl<Graphic>("imgBox"), color); }

void NodeComp::Show(std::string_view part, bool show) { ShowPart(GetChild(part), show); }

std::shared_ptr<WndForm_PerformanceEditor_NodeBase> NodeComp::PinNode() const {
    return _nodeBase ? SharedFrom(*_nodeBase) : nullptr;
}

void NodeComp::OnPointerClick(const PointerEventData& event) {
    const auto node = PinNode();
    if (!node) return;
    if (event.button == PointerEventData::InputButton::Left) node->ShowContent();
    if (event.button == PointerEventData::InputButton::Right) node->ShowMenu();
}

void NodeComp::OnBeginDrag() {
    // Left Alt is read once, as the drag starts, and makes it a copy instead of a move.
    if (const auto node = PinNode()) node->DragNode(Input::GetKey(KeyCode::LeftAlt));
}

}  // namespace kavrix
