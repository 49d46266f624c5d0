// A layer of the UI: an object stretched over the UI root, the top-level windows in it, and a range of sorting orders
// for them. The shell makes the layers, updates them every frame and offers them keys.
#pragma once

#include <string>

#include "engine/scene/game_object.h"
#include "ui/framework/wnd_form_node.h"

namespace kavrix {

class Texture;

class ProxyWndForm : public IWndForm {
public:
    // Throws when there is no UI root.
    ProxyWndForm(std::string_view name, int startDepth);

    int defaultDepth() const { return _nStartDepth; }
    Handle<GameObject> root() const { return _root; }

    // A window whose layout is built in is created before this returns. `popup` has no effect.
    std::shared_ptr<WndForm> CreateWndForm(WndFormID id, const ArgList& args = nullptr, bool popup = false) override;
    // Only when the order has changed since the last time.
    void UpdateOrder(int& order) override;
    void TopNode(WndFormNode& node) override { _linkList.MoveToTop(node); }
    void RemoveNode(WndFormNode& node) override { _linkList.Remove(node); }
    void CreateWndFormAsync(WndForm& wnd, const std::shared_ptr<Prefab>& layout, WndFormID id, const ArgList& args,
                            bool popup, bool IsAssetBundle) override;

    void Update(float dTime);
    // While a layout is loading, every key is consumed.
    bool ProcessKeyClick(KeyCode key);

    // An ignored id of 0 spares no window.
    void FreeWndForms() { _linkList.DestroyAll(); }
    void FreeWndForms(WndFormID ignoredId);
    void FadeOutWndForms(float duration, WndFormID ignoredId = 0);
    void FadeOutWndForm(float duration, WndFormID id);

    // Marks every window that is there now as top.
    void SetTop();
    void SetActive(bool active);
    void SetWndFormShift(int shift);

    // The lowest window with that id, or null.
    std::shared_ptr<WndForm> FindWndForm(WndFormID id) const;
    // Calls the described method "SetTextureData" of the texture comparison window, if that is open here.
    void SetCompareTexture(bool show, bool left, const std::shared_ptr<Texture>& texture, const std::string& text);
    void Event_AddListener(WndFormID id, std::uint32_t eEventType, std::uint32_t eEventID, GameObject& source,
                           const std::string& sLuaMethod);

    static void Describe(Type<ProxyWndForm>& type);

private:
    int _nStartDepth;
    Handle<GameObject> _root;
    WndFormNodeLinkList _linkList;
    // Failed before their opener could read their Lua table, and so are released only by the next update.
    std::vector<std::shared_ptr<WndForm>> _refused;
};

}  // namespace kavrix
