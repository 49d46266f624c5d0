/*
 * Runs one layer of top-level windows. CreateWndForm starts a loader, and CreateWndFormAsync takes
 * over once the layout is there: it makes the node, creates the window and puts it in the list.
 * Update is the layer's frame: it releases windows that failed to open, updates the list, then
 * hands out sorting orders from the start depth. Methods that search, fade or mark windows walk
 * the same list from the lowest window up.
 */
#include "ui/framework/proxy_wnd_form.h"

#include "engine/base/scope_exit.h"
#include "engine/canvas/rect_transform.h"
#include "engine/reflect/type.h"
#include "engine/render/texture.h"
#include "ui/framework/async_wnd_form_creator.h"
#include "ui/framework/wnd_form_lua.h"
#include "ui/framework/wnd_root.h"

namespace kavrix {
namespace {

// An ignored id of 0 matches nothing, not even a window whose own id is 0.
bool IsSpared(const WndForm& wnd, WndFormID ignoredId) { return ignoredId != 0 && wnd.wID() == ignoredId; }

}  // namespace

ProxyWndForm::ProxyWndForm(std::string_view name, int startDepth) : _nStartDepth(startDepth) {
    const auto uiRoot = WndRoot::root();
    if (!uiRoot) throw std::logic_error("a window layer needs the UI root");
    _root = GameObject::Create(std::string(name.empty() ? "ProxyWndForm" : name), &uiRoot->transform());
    _root->SetLayer(uiRoot->layer());
    _root->UseTransform<RectTransform>().StretchOverParent();
}

std::shared_ptr<WndForm> ProxyWndForm::CreateWndForm(WndFormID id, const ArgList& args, bool) {
    // Creation can run scripts that drop the layer. The pin is declared first and so goes last,
    // after noteFailure has written to _refused.
    const Ref pin(this);
    const auto loader = _root ? AsyncWndFormCreator::Prepare(*this, id, args, false) : nullptr;
    if (!loader) return nullptr;
    bool underWay = false;
    // Runs on each return below and on an exception. A window that is still loading has no node
    // either, so underWay tells it from a failed one.
    const ScopeExit noteFailure([&] {
        if (!underWay && !loader->wnd()->node()) _refused.push_back(loader->wnd());
    });
    if (!loader->LoadForLayer()) return nullptr;
    underWay = !loader->isReady();
    return loader->wnd();
}

void ProxyWndForm::CreateWndFormAsync(WndForm& wnd, const std::shared_ptr<Prefab>& layout, WndFormID id,
                                      const ArgList& args, bool, bool IsAssetBundle) {
    const auto node = WndFormNode::Create(id, layout, IsAssetBundle, _root->transform());
    // The parent is null because a layer is not a window. When Create fails it has destroyed the
    // node itself, and the window never enters the list.
    if (!node || !wnd.Create(id, nullptr, *node, args)) return;
    node->_parent = this;
    _linkList.Push(node);
    wnd.AfterCreate(args);
}

void ProxyWndForm::Update(float dTime) {
    // The list is taken out first, so a window refused during a release goes into a fresh list and
    // cannot upset this loop.
    for (const auto& wnd : std::exchange(_refused, {})) wnd->Release();
    _linkList.Update(dTime);
    int order = _nStartDepth;
    // Comes after the windows' own updates, so a change they make to the order takes effect in the
    // same frame.
    UpdateOrder(order);
}

bool ProxyWndForm::ProcessKeyClick(KeyCode key) { return WndRoot::showMask() || _linkList.ProcessKeyClick(key); }

void ProxyWndForm::FreeWndForms(WndFormID ignoredId) {
    _linkList.ForEachWindow([ignoredId](WndForm& wnd) {
        if (!IsSpared(wnd, ignoredId)) wnd.Destroy();
    });
}

void ProxyWndForm::FadeOutWndForms(float duration, WndFormID ignoredId) {
    _linkList.ForEachWindow([=](WndForm& wnd) {
        if (!wnd.isDestroy() && !IsSpared(wnd, ignoredId)) wnd.SetFadeOut(duration, true);
    });
}

void ProxyWndForm::FadeOutWndForm(float duration, WndFormID id) {
    if (id == 0) return;
    // Passes over a window already marked for destruction. With two windows of one id, a call made
    // after the first was marked fades the second.
    for (const auto& node : _linkList.nodes()) {
        if (node->_body->wID() == id && !node->_postDestroy) return node->_body->SetFadeOut(duration, true);
    }
}

void ProxyWndForm::SetTop() {
    for (const auto& node : _linkList.nodes()) node->_top = true;
}

void ProxyWndForm::SetActive(bool active) {
    if (_root) _root->SetActive(active);
}

void ProxyWndForm::SetWndFormShift(int shift) {
    if (!_root) return;
    // Replaces x alone; y and z are kept.
    Vector3 position = _root->transform().localPosition();
    position.x = static_cast<float>(shift);
    _root->transform().SetLocalPosition(position);
}

std::shared_ptr<WndForm> ProxyWndForm::FindWndForm(WndFormID id) const {
    for (const auto& node : _linkList.nodes()) {
        if (node->_body->wID() == id) return node->_body;
    }
    return nullptr;
}

// By name, because that window stands on a higher floor.
void ProxyWndForm::SetCompareTexture(bool show, bool left, const std::shared_ptr<Texture>& texture,
                                     const std::string& text) {
    const Value arguments[] = {show, left, texture, text};
    if (const auto wnd = FindWndForm(EWndFormID::WndForm_CompareTexture)) CallByName(*wnd, "SetTextureData", arguments);
}

void ProxyWndForm::Event_AddListener(WndFormID id, std::uint32_t eEventType, std::uint32_t eEventID, GameObject& source,
                                     const std::string& sLuaMethod) {
    // Does nothing unless the window is in this layer and is a Lua one.
    if (auto* wnd = WndForm_Lua::Of(FindWndForm(id).get()))
        wnd->Event_AddListener(eEventType, eEventID, source, sLuaMethod);
}

void ProxyWndForm::Describe(Type<ProxyWndForm>& type) {
    type.Extends<IWndForm>()
        .Constructor<std::string_view, int>()
        .Property("defaultDepth", &ProxyWndForm::defaultDepth)
        .Method("Update", &ProxyWndForm::Update)
        .Method("FreeWndForms", Overload<>(&ProxyWndForm::FreeWndForms))
        .Method("FreeWndForms", Overload<WndFormID>(&ProxyWndForm::FreeWndForms))
        .Method("FadeOutWndForms", &ProxyWndForm::FadeOutWndForms)
        .Defaults(0)
        .Method("FadeOutWndForm", &ProxyWndForm::FadeOutWndForm)
        .Method("ProcessKeyClick", &ProxyWndForm::ProcessKeyClick)
        .Method("SetTop", &ProxyWndForm::SetTop)
        .Method("SetActive", &ProxyWndForm::SetActive);
}

}  // namespace kavrix
