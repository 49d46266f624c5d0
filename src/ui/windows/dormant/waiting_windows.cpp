/*
 * Drives the covers of a wait through static calls on the open instance. The long one starts each
 * showing with an empty bar, empty texts and a new tip, and fades out when hidden. The short one
 * has a lock count, kept apart from the window, that decides whether a request to show, hide or
 * fade reaches it.
 */
#include "ui/windows/dormant/waiting_windows.h"

#include "core/vq_debug.h"
#include "engine/base/random.h"
#include "engine/canvas/image.h"
#include "engine/reflect/type.h"
#include "ui/animation/wnd_key_animations.h"
#include "ui/widgets/layout_parts.h"

namespace kavrix {
namespace {

constexpr float kFadeOutSeconds = 0.5f;
constexpr int kTipCount = 50;

struct ShortLoadingLock {
    int s_nLock = 0;
};

int& LockCount() { return PerRun<ShortLoadingLock>().s_nLock; }

void ShowOpaque(Handle<WndForm> wnd, bool show) {
    if (!wnd) return;
    // Alpha goes back to 1 first, so that a window does not reappear with a lower value left by
    // SetPanelAlpha.
    if (show) wnd->SetPanelAlpha(1);
    wnd->SetShow(show);
}

}  // namespace

bool WndForm_BlackScreen::V_Create(const ArgList& args) {
    FindableWndForm::V_Create(args);
    SetShowBlackScreen(false);
    return true;
}

void WndForm_BlackScreen::SetBlackScreenAni(bool fadeIn) {
    if (!Instance()) return;
    if (const auto fade = fadeIn ? Instance()->_aniColor_FadeIn : Instance()->_aniColor_FadeOut) fade->PlayAnimation();
}

void WndForm_BlackScreen::SetShowBlackScreen(bool show) { ShowOpaque(Instance(), show); }

void WndForm_BlackScreen::SetPanelAlpha(float alpha) {
    // The qualified name is needed: the static member hides the inherited one, and a plain call
    // would call itself without end.
    if (Instance()) Instance()->WndForm::SetPanelAlpha(alpha);
}

void WndForm_BlackScreen::Describe(Type<WndForm_BlackScreen>& type) {
    type.Extends<WndForm>()
        .NativeOnly()
        .Field("_aniColor_FadeIn", &WndForm_BlackScreen::_aniColor_FadeIn, Native)
        .Field("_aniColor_FadeOut", &WndForm_BlackScreen::_aniColor_FadeOut, Native);
}

bool WndForm_Loading_Long::V_Create(const ArgList& args) {
    // Tested before the base class runs, so that a layout without the bar or its label fails
    // before any setup. _LoadingText is not required.
    if (!_uiProgressSprite || !_uiProgressLable) {
        VQDebug::LogError("WndForm_Loading_Long: _uiProgressSprite == null or _uiProgressLable == null");
        return false;
    }
    FindableWndForm::V_Create(args);
    SetFProgress(0);
    SetText("");
    SetShow(false);
    return true;
}

void WndForm_Loading_Long::SetShowLoading(bool show) {
    const auto wnd = Instance();
    // A fading window still counts as shown, so a request to show it during the fade ends here.
    if (!wnd || show == wnd->IsShow()) return;
    if (!show) return wnd->SetFadeOut(kFadeOutSeconds, false);
    // Bar, texts and tip are renewed while the window is still hidden, so that nothing of the last
    // wait appears.
    SetFProgress(0);
    SetText("");
    wnd->SetNextTip();
    SetLoadtext("");
    ShowOpaque(wnd, true);
}

void WndForm_Loading_Long::SetNextTip() {
    // A negative seed means that none was drawn yet. From 0 the step gives 31, then 21 * 31 + 31 =
    // 682, which leaves 32. The full cycle rests on the three numbers together, so another
    // kTipCount needs a matching multiplier and increment.
    if (_nTipSeed < 0) _nTipSeed = Random::Range(0, kTipCount);
    // Passes through every tip before one comes again.
    _nTipSeed = (21 * _nTipSeed + 31) % kTipCount;
}

void WndForm_Loading_Long::SetFProgress(float progress) {
    if (Instance() && Instance()->_uiProgressSprite) Instance()->_uiProgressSprite->SetFillAmount(progress);
}

void WndForm_Loading_Long::SetText(const std::string& progressText) {
    if (Instance()) SetPartText(Instance()->_uiProgressLable, progressText);
}

void WndForm_Loading_Long::SetLoadtext(const std::string& loadingText) {
    if (Instance()) SetPartText(Instance()->_LoadingText, loadingText);
}

std::string WndForm_Loading_Long::CapacityLabel(std::int64_t bytes) {
    // 1 to 1023 bytes count as 1 KB, so that a small size does not read as 0; above that the shift
    // rounds down. 1048576 bytes still give "1024 KB", and 3407872 bytes are 3328 KB, shown as
    // "3.25 MB".
    const std::int64_t kilobytes = bytes > 0 && bytes < 1024 ? 1 : bytes >> 10;
    return kilobytes <= 1024 ? Format("{0} KB", kilobytes) : Format("{0:.##} MB", static_cast<float>(kilobytes) / 1024);
}

void WndForm_Loading_Long::Describe(Type<WndForm_Loading_Long>& type) {
    type.Extends<WndForm>()
        .NativeOnly()
        .Field("_uiProgressSprite", &WndForm_Loading_Long::_uiProgressSprite, Native)
        .Field("_uiProgressLable", &WndForm_Loading_Long::_uiProgressLable, Native)
        .Field("_LoadingText", &WndForm_Loading_Long::_LoadingText, Native);
}

bool WndForm_Loading_Short::V_Create(const ArgList& args) {
    FindableWndForm::V_Create(args);
    SetShowLoading(false);
    return true;
}

void WndForm_Loading_Short::SetPanelAlpha(float alpha) {
    if (Instance()) Instance()->WndForm::SetPanelAlpha(alpha);
}

void WndForm_Loading_Short::SetShowLoadingDefault(bool show) {
    if (LockCount() == 0) ShowOpaque(Instance(), show);
}

bool WndForm_Loading_Short::showLoadingWithLabel() {
    return showLoadingDefault() && label() && label()->gameObject().activeInHierarchy();
}

void WndForm_Loading_Short::SetShowLoadingWithLabel(bool show) {
    SetShowLoadingDefault(show);
    // The lock guards the window alone: the label follows the call even while the count is above
    // zero.
    ShowPart(label(), show);
}

void WndForm_Loading_Short::SetShowLoading(bool show) {
    ShowPart(label(), false);
    SetShowLoadingDefault(show);
}

void WndForm_Loading_Short::FadeOut(float seconds) {
    if (Instance() && LockCount() == 0) Instance()->SetFadeOut(seconds, false);
}

void WndForm_Loading_Short::Lock(bool on) {
    // Comes before the count rises, or the call would be stopped by its own lock. In a nested Lock
    // the count is already above zero, so the outermost one decides about the window.
    SetShowLoading(on);
    ++LockCount();
}

void WndForm_Loading_Short::Unlock(bool on) {
    // An unpaired call is logged and leaves the count at zero, never below.
    if (LockCount() > 0) {
        --LockCount();
    } else {
        VQDebug::LogError("WndForm_Loading_Short: Lock / Unlock not pair");
    }
    // Comes after the count falls, so that the last Unlock takes effect. Lock(true) shows the
    // window, a nested Lock(false) and its Unlock(true) change nothing, and the final
    // Unlock(false) hides it.
    SetShowLoading(on);
}

void WndForm_Loading_Short::Describe(Type<WndForm_Loading_Short>& type) {
    type.Extends<WndForm>().NativeOnly().Field("_loadingLabel", &WndForm_Loading_Short::_loadingLabel, Native);
}

}  // namespace kavrix
