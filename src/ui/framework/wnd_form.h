// A screen of the game: a plain object bound to one copy of a layout, with sub-windows and popups of its own. Its
// container owns it from its creation to its destruction; whoever else keeps it may find it destroyed.
//
// A native window derives from this, is described under its id's name, and names there what its layout binds:
//
//     type.Extends<WndForm>().NativeOnly()
//         .Field("_title", &WndForm_Shop::_title, Native)      // Handle<Text>
//         .Method("OnBuy", &WndForm_Shop::OnBuy, Native);      // (Component*, PointerEventData&, Action_Type)
#pragma once

#include <string>

#include "engine/canvas/events/event_data.h"
#include "ui/framework/action_type.h"
#include "ui/framework/wnd_form_node.h"

namespace kavrix {

class WndForm : public IWndForm {
public:
    using CBReadyEvent = std::function<void(WndForm&)>;
    class WndFormReadyEvent;

    // Only a ticked window receives V_Update.
    explicit WndForm(bool ticked) : _wFlag(ticked ? FLAG_TICK : 0) {}

    // A quit takes three frames: QuitApp asks for it, input is ignored from then on (WaitQuitApp), and the third call
    // of IsQuitApp after that is the only one that answers true.
    static void QuitApp();
    static bool WaitQuitApp();
    static bool IsQuitApp();

    std::shared_ptr<WndForm> CreateWndForm(WndFormID id, const ArgList& args = nullptr, bool popup = false) override;
    void UpdateOrder(int& order) override;
    void TopNode(WndFormNode& node) override;
    void RemoveNode(WndFormNode& node) override;
    void CreateWndFormAsync(WndForm& wnd, const std::shared_ptr<Prefab>& layout, WndFormID id, const ArgList& args,
                            bool popup, bool IsAssetBundle) override;

    // Binds the layout and runs V_Create. Unless the answer is true, also on an error, the node is destroyed.
    bool Create(WndFormID id, WndForm* parent, WndFormNode& node, const ArgList& args);
    void AfterCreate(const ArgList& args) { V_AfterCreate(args); }
    // Binds the layout components at and below the object, and replaces "##12" in labels by that UI text.
    static void InitComponents(GameObject* gObj, WndForm* wnd);
    // Holds the window back until the item is ready. Ignored once the creation is over.
    void AddReadyEvent(std::shared_ptr<IWndFormReady> item);
    void Update(float dTime);
    // The usual way to close: the container destroys the window in its next update.
    void PostDestroy();
    void Destroy();
    // For the framework: the window has ended or will never be built, and lets go of whatever keeps it alive in turn.
    virtual void Release() {}

    WndFormID wID() const { return _wID; }
    Handle<WndForm> parent() const { return _parent; }
    // These two are false before the layout has arrived, and after the end.
    Handle<WndFormNode> node() const { return _node; }
    Handle<RectTransform> cacheTransform() const;
    bool isDone() const { return Has(FLAG_DONE) && _waitIReadys.empty(); }
    bool isDestroy() const { return Has(FLAG_DESTROY) || (_node && _node->_postDestroy); }
    bool isFadeOut() const { return _eFadeMode == FadeMode::E_FadeOut || _eFadeMode == FadeMode::E_FadeOutWithDestroy; }
    // Whether the window accepts input.
    bool IsActive() const { return isDone() && _node && !isDestroy() && !isFadeOut(); }

    bool IsShow() const { return _node && _node->IsShown(); }
    void SetShow(bool show);
    float curPanelAlpha() const;
    void SetPanelAlpha(float alpha);
    // A duration of 0 or less does nothing.
    void SetFadeIn(float duration);
    void SetFadeOut(float duration, bool wantDestroy);

    void SetFocus();
    void SetTop(bool top);
    void SetTopBySibling();
    void SetXY(float x, float y);
    void SetDetalXY(float dx, float dy);
    // A child of the layout's root, or a path below it.
    Handle<GameObject> Find(std::string_view name) const;

    // Popups come first, then sub-windows, then this window. True when the key was consumed.
    bool ProcessKeyClick(KeyCode key);
    void OnGUIPop();

    virtual std::string GetPrefab(WndFormID id, const ArgList& args);
    virtual void GetBundle(WndFormID id, const ArgList& args, std::string& bundleName, std::string& assetName);
    virtual void OnSlotClick(Component*, PointerEventData&, Action_Type) {}

    static void Describe(Type<WndForm>& type);

protected:
    // For the GetPrefab of a window whose layout ships with the application.
    static std::string BuiltInPrefab(WndFormID id);

    // After a false answer there is no V_Destroy.
    virtual bool V_Create(const ArgList&) { return true; }
    // Only for windows directly in a layer.
    virtual void V_AfterCreate(const ArgList&) {}
    virtual void V_Destroy() {}
    virtual void V_Update([[maybe_unused]] float dTime) {}
    virtual bool V_ProcessKeyClick(KeyCode) { return true; }
    virtual void V_OnGUIPop() {}

private:
    enum class FadeMode { E_None, E_FadeIn, E_FadeOut, E_FadeOutWithDestroy };

    static constexpr std::uint32_t FLAG_TICK = 1;
    static constexpr std::uint32_t FLAG_DONE = 16;
    static constexpr std::uint32_t FLAG_DESTROY = 32;

    bool Has(std::uint32_t flag) const { return (_wFlag & flag) != 0; }
    WndFormNodeLinkList& ListOf(const WndFormNode& node) { return node._popup ? _popupNodes : _subNodes; }
    void MoveToTop();
    void CheckWaitCreateSubWnd();
    void StartFade(FadeMode mode, float duration);
    void ProcessFade(float dTime);
    void DestroyLayout();

    WndFormID _wID = 0;
    std::uint32_t _wFlag;
    bool _ending = false;  // from the start of the destruction on, or the failure of the creation
    Handle<WndFormNode> _node;
    Handle<WndForm> _parent;
    WndFormNodeLinkList _subNodes;
    WndFormNodeLinkList _popupNodes;
    std::vector<std::shared_ptr<IWndFormReady>> _waitIReadys;    // the oldest first
    std::vector<std::shared_ptr<IWndFormReady>> _cbReadyEvents;  // ready, with their events still to come
    FadeMode _eFadeMode = FadeMode::E_None;
    float _fadeDuration = 0;
    float _fadeDetalTime = 0;
};

// Calls back once the window waits for nothing more.
class WndForm::WndFormReadyEvent : public IWndFormReady {
public:
    explicit WndFormReadyEvent(CBReadyEvent callback) : _callback(std::move(callback)) {}

    bool isReady() const override { return true; }
    bool hasEvent() const override { return true; }
    void FinishEvent(WndForm& wnd) override {
        if (_callback) _callback(wnd);
    }

private:
    CBReadyEvent _callback;
};

}  // namespace kavrix
