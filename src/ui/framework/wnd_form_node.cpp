/*
 * Turns a layout into the live object of a window and keeps such nodes in ordered lists. Create
 * makes the copy, Push puts its node into a list, and Destroy takes it out through the container
 * before tearing the copy down. A list runs from back to front, with top nodes at its end, and a
 * node's _list tells which list holds it. Visiting windows may open or close others, so the walks
 * run over copies of the list that keep the nodes alive.
 */
#include "ui/framework/wnd_form_node.h"

#include <algorithm>

#include "core/vq_debug.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_group.h"
#include "engine/reflect/type.h"
#include "engine/scene/prefab.h"
#include "ui/framework/wnd_form.h"
#include "ui/framework/wnd_root.h"

namespace kavrix {
namespace {

// A window that opens another whenever it is destroyed must not keep its list from being emptied for ever.
constexpr int kMostDestroyRounds = 16;

}  // namespace

std::shared_ptr<WndFormNode> WndFormNode::Create(WndFormID id, const std::shared_ptr<Prefab>& layout,
                                                 bool IsAssetBundle, Transform& parent) {
    if (!layout) {
        VQDebug::LogErrorFormat("WndFormNode.Create: no {0} prefab", id);
        return nullptr;
    }
    // Tested on the prefab itself, so a layout without a canvas is refused before a copy exists
    // that would need cleaning up.
    if (!layout->root().GetComponent<Canvas>()) return nullptr;

    GameObject& copy = Instantiate(*layout, &parent);
    const auto node = std::make_shared<WndFormNode>();
    node->_canvas = copy.GetComponent<Canvas>();
    node->_canvasGroup = copy.GetOrAddComponent<CanvasGroup>();
    node->_wndTrans = copy.UseTransform<RectTransform>();
    // Keeps a bundle's prefab alive for as long as the window uses it.
    if (IsAssetBundle) node->_myPrefab = layout;
    node->CollectCanvases();

    node->_canvas->SetWorldCamera(WndRoot::camera());
    node->_canvas->SetOverrideSorting(true);
    node->_wndTrans->StretchOverParent();
    return node;
}

void WndFormNode::Destroy() {
    // The container's list may hold the last reference, and RemoveNode drops it while this method
    // still has work to do.
    const Ref pin(this);
    // The parent is cleared before the call, so a nested Destroy does not report the node a second
    // time.
    if (const auto container = std::exchange(_parent, nullptr)) container->RemoveNode(*this);
    if (_wndTrans) {
        kavrix::Destroy(_wndTrans->gameObject());
        // Hidden first: on its own it would be drawn once more, as a root canvas at another scale.
        _wndTrans->gameObject().SetActive(false);
        // Tested again because the object may be gone once it has been deactivated.
        if (_wndTrans) _wndTrans->SetParent(nullptr);
    }
    _myPrefab.reset();  // other windows may still be made from it
    _canvas = nullptr;
    _subCanvases.clear();
    _body.reset();
    Retire();
}

bool WndFormNode::IsShown() const { return _wndTrans && _wndTrans->gameObject().activeSelf(); }

void WndFormNode::Describe(Type<WndFormNode>& type) { type.Extends<Object>().NativeOnly(); }

void WndFormNodeLinkList::Push(std::shared_ptr<WndFormNode> node) {
    // A top node goes to the end, any other below the top ones: pushing C into A, B, T, with T on
    // top, gives A, B, C, T.
    auto place = _nodes.end();
    while (!node->_top && place != _nodes.begin() && place[-1]->_top) --place;
    node->_list = this;
    _nodes.insert(place, std::move(node));
    OrderChanged = true;
}

bool WndFormNodeLinkList::Remove(WndFormNode& node) {
    if (node._list != this) return false;
    // Cleared before the erase, which may free the node.
    node._list = nullptr;
    _nodes.erase(std::ranges::find(_nodes, &node, &std::shared_ptr<WndFormNode>::get));
    return true;
}

bool WndFormNodeLinkList::MoveToTop(WndFormNode& node) {
    // Removal could otherwise free the node before it is pushed again.
    auto pin = SharedFrom(node);
    if (!Remove(node)) return false;
    Push(std::move(pin));
    return true;
}

void WndFormNodeLinkList::ForEachWindow(const std::function<void(WndForm&)>& visit) {
    // Taking the buffer out lets a nested walk start with an empty one of its own, while the usual
    // single walk reuses the memory.
    Nodes walk = std::exchange(_walkBuffer, Nodes());
    walk.assign(_nodes.begin(), _nodes.end());
    for (const auto& node : walk) {
        // Skips a node that an earlier visit has removed from this list. One added during the walk
        // waits for the next.
        if (const auto wnd = node->_body; wnd && node->_list == this) visit(*wnd);
    }
    // Drops the references but keeps the capacity; otherwise the buffer would hold closed windows
    // alive.
    walk.clear();
    _walkBuffer = std::move(walk);
}

void WndFormNodeLinkList::Update(float dTime) {
    ForEachWindow([dTime](WndForm& wnd) { wnd.isDestroy() ? wnd.Destroy() : wnd.Update(dTime); });
}

bool WndFormNodeLinkList::ProcessKeyClick(KeyCode key) {
    // Reversed, so the front-most window is asked first, and the first to consume the key ends the
    // search.
    const Nodes walk(_nodes.rbegin(), _nodes.rend());
    return std::ranges::any_of(walk, [key](const auto& node) {
        const auto wnd = node->_body;
        return wnd && !wnd->isDestroy() && node->IsShown() && wnd->ProcessKeyClick(key);
    });
}

void WndFormNodeLinkList::DestroyAll() {
    // A window opened while round one destroys the others is caught by round two. After 16 rounds,
    // whatever is left stays in the list.
    for (int round = 0; round < kMostDestroyRounds && !_nodes.empty(); ++round) {
        for (const auto& node : Nodes(_nodes)) {
            // Destroying one window may already have taken this node out.
            if (node->_list != this) continue;
            if (const auto wnd = node->_body) {
                wnd->Destroy();
            } else {
                VQDebug::LogError("_linkList.Head._body != null");
                node->Destroy();
            }
            Remove(*node);  // still here when this call comes from within the window's own destruction
        }
    }
}

}  // namespace kavrix
