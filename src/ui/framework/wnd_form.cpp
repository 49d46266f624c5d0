/*
 * Carries a window from opening to destruction. The container's CreateWndFormAsync makes a node
 * from the layout and calls Create, which binds the layout's components, fills in label texts and
 * runs V_Create. Update then drives the child windows, the items the window waits for, the fade
 * and V_Update. Destroy takes the children down before the window itself. Scripts can end a window
 * from inside many of these calls, so methods pin it and check _ending or their handles again
 * afterwards. Order changes travel upward from node to container.
 */
#include "ui/framework/wnd_form.h"

#include <algorithm>

#include "content/design/game_data.h"
#include "core/vq_debug.h"
#include "engine/base/numbers.h"
#include "engine/base/scope_exit.h"
#include "engine/base/text.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/text.h"
#include "engine/reflect/type.h"
#include "engine/scene/world.h"
#include "ui/framework/async_wnd_form_creator.h"
#include "ui/framework/wnd_component.h"
#include "ui/framework/wnd_root.h"

namespace kavrix {
namespace {

// A slow frame must not make a fade jump.
constexpr float kLongestFadeStep = 0.1f;
// The number of IsQuitApp calls after a request until one answers true.
constexpr int kFramesToQuit = 3;

// Shared by the windows of one run. The counter is 0 until a quit is requested; the focus is the
// window last created or focused.
struct Statics {
    int s_QuitApp = 0;
    Handle<WndForm> _focusWndForm;
};

// "##12" gives 12; text without the marks gives nothing.
std::optional<int> PlaceholderNumber(std::string_view text) {
    return text.starts_with("##") ? ParseInteger(text.substr(2)) : std::nullopt;
}

// A window's parts and its labels in the order in which GetComponentsInChildren finds them, from one walk of the tree.
struct PartsAndLabels {
    std::vector<Handle<IWndComponent>> parts;
    std::vector<Handle<Text>> labels;
};

void Gather(const GameObject& object, PartsAndLabels& found) {
    // An object's own components are recorded ahead of those of its children, so a parent's parts
    // are initialised first.
    for (const ComponentEntry& entry : object.components()) {
        if (auto* part = entry.As<IWndComponent>()) found.parts.emplace_back(part);
        if (auto* label = entry.As<Text>()) found.labels.emplace_back(label);
    }
    object.VisitChildren([&](const GameObject& child) { Gather(child, found); });
}

// Handles two forms. "##12" becomes UI text 12. With one character ahead of the marks, as in "
// ##12", the result is a space and UI text 12. The offset turns one UTF-16 unit into bytes,
// because the string is indexed by bytes. Text that starts with the marks but holds no number is
// left as it is.
void ReplacePlaceholder(Text& label) {
    const std::string_view text = label.text();
    if (text.starts_with("##")) {
        if (const auto id = PlaceholderNumber(text)) label.SetText(GameData::GetUIText(*id));
    } else if (const auto id = PlaceholderNumber(text.substr(Utf16ToByteOffset(text, 1)))) {
        label.SetText(" " + GameData::GetUIText(*id));
    }
}

}  // namespace

void WndForm::QuitApp() {
    // A repeated request is ignored, so it cannot restart the count.
    if (!WaitQuitApp()) PerRun<Statics>().s_QuitApp = 1;
}

bool WndForm::WaitQuitApp() { return PerRun<Statics>().s_QuitApp != 0; }

// Each call counts, so this belongs in one place per frame. After QuitApp the counter is 1; the
// calls see 1, 2 and 3, and only the third answers true. It leaves 4 behind, so later calls answer
// false while WaitQuitApp stays true.
bool WndForm::IsQuitApp() {
    int& counter = PerRun<Statics>().s_QuitApp;
    return counter > 0 && counter <= kFramesToQuit && counter++ == kFramesToQuit;
}

// Creation.

std::string WndForm::GetPrefab(WndFormID id, const ArgList&) {
    return std::string("Prefabs/Menus/").append(EWndFormIDMapping::GetWndFormString(id));
}

std::string WndForm::BuiltInPrefab(WndFormID id) {
    return std::string("Prefabs/NotInBundleWnd/").append(EWndFormIDMapping::GetWndFormString(id));
}

void WndForm::GetBundle(WndFormID id, const ArgList& args, std::string& bundleName, std::string& assetName) {
    // The bundle is named by the whole path and the asset by its last part: "Prefabs/Menus/Bag"
    // gives "Bag". Without a slash, rfind gives npos, adding 1 wraps to 0, and the whole name is
    // used.
    bundleName = GetPrefab(id, args);
    assetName = bundleName.substr(bundleName.rfind('/') + 1);
}

std::shared_ptr<WndForm> WndForm::CreateWndForm(WndFormID id, const ArgList& args, bool popup) {
    const auto loader = AsyncWndFormCreator::Prepare(*this, id, args, popup);
    if (!loader) return nullptr;
    loader->LoadForWindow();
    // The loader is itself a ready item, so a window that opens a child during its own creation
    // waits for that child.
    AddReadyEvent(loader);
    return loader->wnd();
}

void WndForm::CreateWndFormAsync(WndForm& wnd, const std::shared_ptr<Prefab>& layout, WndFormID id, const ArgList& args,
                                 bool popup, bool IsAssetBundle) {
    const Ref pin(this);
    if (_ending || isDestroy()) return VQDebug::LogWarning("parent WndForm is Destroyed");
    // A child's layout hangs under this window's own, so there must be a node by now.
    if (!_node) throw std::logic_error(Format("window {0} was opened in a window that has no layout yet", id));

    const auto node = WndFormNode::Create(id, layout, IsAssetBundle, *_node->_wndTrans);
    if (!node || !wnd.Create(id, this, *node, args)) return;
    if (_ending) return wnd.Destroy();  // the child's V_Create destroyed this window
    // The parent and popup marks are set before ListOf picks the list for the node.
    node->_parent = this;
    node->_popup = popup;
    ListOf(*node).Push(node);
    // Opening a child also raises this window, and the windows around it, in their containers.
    MoveToTop();
}

bool WndForm::Create(WndFormID id, WndForm* parent, WndFormNode& node, const ArgList& args) {
    const auto self = SharedFrom(*this);
    bool created = false;
    // Runs after conclude below, since guards unwind in reverse: the failure is reported and the
    // window marked done before the node goes.
    const ScopeExit discard([&] {
        if (!created) node.Destroy();
    });
    // Set when PostDestroy was called before the layout arrived; the fresh node is then discarded
    // by the guard above.
    if (Has(FLAG_DESTROY)) return false;

    _wID = id;
    _node = node;
    _parent = parent;
    node._body = self;
    const ScopeExit conclude([&] {
        // If a script already called Destroy, _ending is true and the status was reported there,
        // so it is not sent twice.
        if (!created && !std::exchange(_ending, true)) WndRoot::ReportStatus(id, false);
        _wFlag |= FLAG_DONE;
    });
    node._canvas->SetOverrideSorting(true);
    // Comes before V_Create, which then finds the components bound and the labels filled in.
    InitComponents(&node._canvas->gameObject(), this);
    // A script may destroy the window from within either call.
    created = !_ending && V_Create(args) && !_ending;
    if (created) PerRun<Statics>()._focusWndForm = this;
    return created;
}

void WndForm::InitComponents(GameObject* gObj, WndForm* wnd) {
    if (!gObj) return;
    const Ref pin(wnd);
    PartsAndLabels found;
    Gather(*gObj, found);
    // Read before any part runs. If neither counter has moved afterwards, the labels from the
    // first walk still hold and a second walk is saved.
    const std::uint64_t links = World::Current().links, labels = Text::additions();
    for (const auto component : found.parts) {
        if (component) component->InitComponent(wnd);
    }
    // A part may have destroyed the whole object.
    if (!gObj->alive()) return;
    // A part may have added labels, or moved some in or away; what it destroyed is passed over.
    if (World::Current().links != links || Text::additions() != labels) {
        found.labels = gObj->GetComponentsInChildren<Text>(true);
    }
    for (const auto label : found.labels) {
        if (label) ReplacePlaceholder(*label);
    }
}

// Ignores null, and anything that comes after Create has ended, when FLAG_DONE is set. Only items
// added up to then, from V_Create for instance, are waited for.
void WndForm::AddReadyEvent(std::shared_ptr<IWndFormReady> item) {
    if (item && !Has(FLAG_DONE)) _waitIReadys.push_back(std::move(item));
}

// The frame.

void WndForm::Update(float dTime) {
    const Ref pin(this);
    // Children go first, even while this window is still waiting, because it may be waiting for
    // them to load.
    _subNodes.Update(dTime);
    _popupNodes.Update(dTime);
    CheckWaitCreateSubWnd();
    if (!isDone() || _ending) return;

    // The items are taken out before the loop, so a FinishEvent that destroys the window, which
    // clears the member list, does not disturb it.
    for (const auto& item : std::exchange(_cbReadyEvents, {})) item->FinishEvent(*this);
    if (_eFadeMode != FadeMode::E_None) ProcessFade(dTime);
    const auto layout = cacheTransform();
    if (Has(FLAG_TICK) && layout && layout->gameObject().activeInHierarchy()) V_Update(dTime);
}

// Items leave strictly from the front, so FinishEvent calls keep the order of adding. If the first
// is not ready and the second is, both stay; once the first is ready, both leave in one call.
void WndForm::CheckWaitCreateSubWnd() {
    while (!_waitIReadys.empty() && _waitIReadys.front()->isReady()) {
        if (_waitIReadys.front()->hasEvent()) _cbReadyEvents.push_back(_waitIReadys.front());
        _waitIReadys.erase(_waitIReadys.begin());
    }
}

bool WndForm::ProcessKeyClick(KeyCode key) {
    const Ref pin(this);
    // Popups are asked before sub-windows, and this window last. The first to consume the key ends
    // the search.
    if (_popupNodes.ProcessKeyClick(key) || _subNodes.ProcessKeyClick(key)) return true;
    return !_ending && V_ProcessKeyClick(key);
}

void WndForm::OnGUIPop() {
    const Ref pin(this);
    for (WndFormNodeLinkList* children : {&_subNodes, &_popupNodes}) {
        children->ForEachWindow([](WndForm& child) {
            if (!child.isDestroy()) child.OnGUIPop();
        });
    }
    V_OnGUIPop();
}

// Destruction.

void WndForm::PostDestroy() {
    // With a node this only leaves a mark, so it can be called in the middle of an update. Without
    // one, the flag makes Create refuse the layout when it arrives.
    if (_node) {
        _node->_postDestroy = true;
    } else {
        _wFlag |= FLAG_DESTROY;
    }
}

void WndForm::Destroy() {
    // _ending lets the body run once, and a nested call from a script returns here. A window whose
    // creation failed also stops here, since Create has set _ending.
    if (Has(FLAG_DESTROY) || std::exchange(_ending, true)) return;
    const Ref pin(this), nodePin(_node);  // a script may destroy the container meanwhile
    _waitIReadys.clear();
    _cbReadyEvents.clear();
    _popupNodes.DestroyAll();
    _subNodes.DestroyAll();
    WndRoot::ReportStatus(_wID, false);
    // Runs while the layout still exists and FLAG_DESTROY is not yet set, so the hook can still
    // reach its objects.
    Guarded("V_Destroy", [this] { V_Destroy(); });
    _wFlag |= FLAG_DESTROY;
    if (auto& focus = PerRun<Statics>()._focusWndForm; focus == this) focus = nullptr;
    DestroyLayout();
    Release();
}

void WndForm::DestroyLayout() {
    if (!_node) return VQDebug::LogError("WndForm.Destroy: _node == null");
    if (const auto canvas = _node->_canvas) {
        for (const auto component : canvas->GetComponentsInChildren<IWndComponent>(true)) {
            // The handle is tested each time, because one component's call may destroy another.
            if (component) Guarded("DinitComponent", [&] { component->DinitComponent(this); });
        }
    } else {
        VQDebug::LogErrorFormat("WndForm.Destroy: _node._canvas != null {0}", _wID);
    }
    // Tested again, as the calls above may have ended the node.
    if (_node) _node->Destroy();
    _parent = nullptr;
}

// Order.

void WndForm::TopNode(WndFormNode& node) {
    // A move in this window's list is passed on to its own container, and so on up to the layer.
    if (ListOf(node).MoveToTop(node)) MoveToTop();
}

void WndForm::RemoveNode(WndFormNode& node) { ListOf(node).Remove(node); }

void WndForm::MoveToTop() {
    if (_node && _node->_parent) _node->_parent->TopNode(*_node);
}

void WndForm::SetFocus() {
    auto& focus = PerRun<Statics>()._focusWndForm;
    // A window that already has the focus is not raised again.
    if (!isDone() || _ending || focus == this || !_node || !_node->_parent) return;
    focus = this;
    MoveToTop();
}

void WndForm::SetTop(bool top) {
    // Acts on a change alone, but on clearing the mark as well as on setting it.
    if (_node && std::exchange(_node->_top, top) != top) MoveToTop();
}

void WndForm::SetTopBySibling() {
    // Moves the layout among its siblings and leaves the node lists as they are.
    if (const auto layout = cacheTransform()) layout->SetAsLastSibling();
}

// Looks.

Handle<RectTransform> WndForm::cacheTransform() const { return _node ? _node->_wndTrans : nullptr; }

void WndForm::SetShow(bool show) {
    const auto layout = cacheTransform();
    if (!layout) return VQDebug::LogWarningFormat("{0} not ready", _wID);
    if (show == IsShow()) return;
    // Copied first, so nothing of this window has to be read after SetActive, which may lead to
    // its end.
    const WndFormID id = _wID;
    layout->gameObject().SetActive(show);
    WndRoot::ReportStatus(id, show);
}

float WndForm::curPanelAlpha() const { return _node && _node->_canvasGroup ? _node->_canvasGroup->alpha() : 0; }

void WndForm::SetPanelAlpha(float alpha) {
    if (_node && _node->_canvasGroup) _node->_canvasGroup->SetAlpha(alpha);
}

void WndForm::SetFadeIn(float duration) {
    // Written as a negation so that NaN is refused along with 0 and negative values; ProcessFade
    // divides by the duration.
    if (!(duration > 0)) return;
    // Sets the alpha to 0 before the window is shown, so it does not flash up opaque.
    StartFade(FadeMode::E_FadeIn, duration);
    SetShow(true);
}

void WndForm::SetFadeOut(float duration, bool wantDestroy) {
    // A duration that is not above 0 starts no fade, and so leads to no destruction either.
    if (duration > 0) StartFade(wantDestroy ? FadeMode::E_FadeOutWithDestroy : FadeMode::E_FadeOut, duration);
}

void WndForm::StartFade(FadeMode mode, float duration) {
    // The mode goes first, because isFadeOut() below picks the starting alpha by it. A running
    // fade is replaced, not continued.
    _eFadeMode = mode;
    _fadeDuration = duration;
    _fadeDetalTime = 0;
    SetPanelAlpha(isFadeOut() ? 1 : 0);
}

void WndForm::ProcessFade(float dTime) {
    // The elapsed time is used before this frame is added, so the starting alpha is shown first.
    // With a duration of 0.2 and frames of 0.1 or slower, the calls see 0, 0.1 and 0.2; the
    // fourth, at 0.3, ends the fade.
    const float progress = _fadeDetalTime / _fadeDuration;
    SetPanelAlpha(isFadeOut() ? 1 - progress : progress);
    const bool over = _fadeDetalTime > _fadeDuration;
    _fadeDetalTime += std::min(dTime, kLongestFadeStep);
    if (!over) return;
    // Ended first, because the status callback may start the next fade.
    const FadeMode mode = std::exchange(_eFadeMode, FadeMode::E_None);
    if (mode == FadeMode::E_FadeOut) SetShow(false);
    // Only marks the window, since this runs inside its own Update.
    if (mode == FadeMode::E_FadeOutWithDestroy) PostDestroy();
}

void WndForm::SetXY(float x, float y) {
    if (const auto layout = cacheTransform()) layout->SetLocalPosition({x, y, layout->localPosition().z});
}

void WndForm::SetDetalXY(float dx, float dy) {
    if (const auto layout = cacheTransform()) layout->SetLocalPosition(layout->localPosition() + Vector3{dx, dy, 0});
}

Handle<GameObject> WndForm::Find(std::string_view name) const {
    const auto layout = cacheTransform();
    const auto found = layout ? layout->Find(name) : nullptr;
    return found ? &found->gameObject() : nullptr;
}

void WndForm::Describe(Type<WndForm>& type) {
    // Defaults belongs to the method just before it, so AfterCreate and GetPrefab can be called
    // without the argument list.
    type.Extends<IWndForm>()
        .Static("IsQuitApp", &IsQuitApp)
        .Static("WaitQuitApp", &WaitQuitApp)
        .Static("QuitApp", &QuitApp)
        .Static("InitComponents", &InitComponents)
        .Method("AddReadyEvent", &WndForm::AddReadyEvent)
        .Method("Create", &WndForm::Create)
        .Method("AfterCreate", &WndForm::AfterCreate)
        .Defaults(nullptr)
        .Method("Update", &WndForm::Update)
        .Method("Destroy", &WndForm::Destroy)
        .Method("PostDestroy", &WndForm::PostDestroy)
        .Method("ProcessKeyClick", &WndForm::ProcessKeyClick)
        .Method("OnGUIPop", &WndForm::OnGUIPop)
        .Method("OnSlotClick", &WndForm::OnSlotClick)
        .Method("GetPrefab", &WndForm::GetPrefab)
        .Defaults(nullptr)
        .Method("GetBundle", &WndForm::GetBundle);
    type.Method("Find", &WndForm::Find)
        .Method("SetTopBySibling", &WndForm::SetTopBySibling)
        .Method("SetTop", &WndForm::SetTop)
        .Method("SetFocus", &WndForm::SetFocus)
        .Method("IsShow", &WndForm::IsShow)
        .Method("SetShow", &WndForm::SetShow)
        .Method("IsActive", &WndForm::IsActive)
        .Method("SetPanelAlpha", &WndForm::SetPanelAlpha)
        .Method("SetFadeIn", &WndForm::SetFadeIn)
        .Method("SetFadeOut", &WndForm::SetFadeOut)
        .Method("SetXY", &WndForm::SetXY)
        .Method("SetDetalXY", &WndForm::SetDetalXY);
    type.Property("wID", &WndForm::wID)
        .Property("isDone", &WndForm::isDone)
        .Property("parent", &WndForm::parent)
        .Property("cacheTransform", &WndForm::cacheTransform)
        .Property("isDestroy", &WndForm::isDestroy)
        .Property("isFadeOut", &WndForm::isFadeOut)
        .Property("curPanelAlpha", &WndForm::curPanelAlpha);
}

}  // namespace kavrix
