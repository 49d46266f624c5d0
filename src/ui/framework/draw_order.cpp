// How a layer hands out sorting orders: window by window from the lowest, each before its sub-windows and then its
// popups; one order to a canvas, and a block of them to each effect.
#include <algorithm>

#include "engine/base/numbers.h"
#include "engine/canvas/canvas.h"
#include "ui/framework/proxy_wnd_form.h"
#include "ui/framework/sorting_block.h"
#include "ui/framework/wnd_component.h"
#include "ui/framework/wnd_form.h"

namespace kavrix {
namespace {

// Answers the first of the orders taken. Layouts and scripts choose the count, so the sum saturates.
int Take(int& order, int count) { return std::exchange(order, TruncateToInt(static_cast<double>(order) + count)); }

void GiveBlock(SortingBlock& effect, int& order) { effect.iStartLayer = Take(order, effect.iMaxLayer); }

enum class Effects { All, WithoutOwnCanvas };

std::vector<SortingBlock*> EffectsUnder(const Canvas& canvas, Effects which) {
    std::vector<SortingBlock*> effects;
    for (const auto component : canvas.GetComponentsInChildren<IWndComponent>(true)) {
        auto* effect = dynamic_cast<SortingBlock*>(component.get());
        if (effect && (which == Effects::All || !component->GetComponent<Canvas>())) effects.push_back(effect);
    }
    return effects;
}

void UpdateOrders(const WndFormNodeLinkList& list, int& order) {
    for (const auto& node : WndFormNodeLinkList::Nodes(list.nodes())) {
        if (node->_body) node->_body->UpdateOrder(order);
    }
}

}  // namespace

// Instance ids fall as objects are made, so this puts the root under its children.
void WndFormNode::CollectCanvases() {
    _subCanvases = _canvas->GetComponentsInChildren<Canvas>(true);
    if (_subCanvases.size() == 1) _subCanvases.clear();
    std::ranges::sort(_subCanvases, std::greater(), [](Handle<Canvas> canvas) { return canvas->GetInstanceID(); });
}

void WndFormNode::AssignOrders(int& order) const {
    if (!_canvas) return;
    const auto looseEffects = EffectsUnder(*_canvas, Effects::WithoutOwnCanvas);
    for (const auto effect : looseEffects) effect->iStartLayer = 0;

    if (_subCanvases.empty()) _canvas->SetSortingOrder(Take(order, 1));
    for (const auto canvas : _subCanvases) {
        if (!canvas) continue;
        canvas->SetOverrideSorting(true);
        canvas->SetSortingOrder(Take(order, 1));
        for (const auto effect : EffectsUnder(*canvas, Effects::All)) GiveBlock(*effect, order);
    }

    for (const auto effect : looseEffects) {
        if (effect->iStartLayer == 0) GiveBlock(*effect, order);
    }
}

void WndForm::UpdateOrder(int& order) {
    if (_node) _node->AssignOrders(order);
    UpdateOrders(_subNodes, order);
    UpdateOrders(_popupNodes, order);
}

void ProxyWndForm::UpdateOrder(int& order) {
    if (std::exchange(_linkList.OrderChanged, false)) UpdateOrders(_linkList, order);
}

}  // namespace kavrix
