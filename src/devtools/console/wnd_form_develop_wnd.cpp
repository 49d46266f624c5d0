/*
 * Fills the overlay's labels: the build line once at creation, the rate and draw calls anew each
 * frame. The watcher supplies each figure twice, as text to show and as a number to judge, and
 * Show joins the two.
 */
#include "devtools/console/wnd_form_develop_wnd.h"

#include "app/settings/config_general.h"
#include "devtools/console/debug_watcher_mgr.h"
#include "engine/base/format.h"
#include "engine/canvas/text.h"
#include "engine/reflect/type.h"

namespace kavrix {
namespace {

constexpr Color kGood{0, 1, 0, 1};
constexpr Color kBad{1, 0, 0, 1};
constexpr float kLowestGoodRate = 30;
constexpr int kMostGoodDrawCalls = 300;

void Show(Handle<Text> label, const std::string& text, bool good) {
    // An empty text leaves the label's last text and colour standing, so the text set in V_Create
    // stays until the watcher has a rate.
    if (!label || text.empty()) return;
    label->SetText(text);
    label->SetColor(good ? kGood : kBad);
}

}  // namespace

bool WndForm_DevelopWnd::V_Create(const ArgList& args) {
    FindableWndForm::V_Create(args);
    if (_FPS) _FPS->SetText("9999.9");
    if (const auto& build = ConfigGeneral::Loaded(); build && _BuildVer) {
        _BuildVer->SetText(Format("{0} {1} {2}", build->AppName, build->BundleVersion, build->BuildTime));
    }
    return true;
}

void WndForm_DevelopWnd::V_Update(float) {
    // The limits differ at the edge: a rate of exactly 30 is red, while exactly 300 draw calls is
    // still green.
    Show(_FPS, DebugWatcherMgr::fps(), DebugWatcherMgr::fpsv() > kLowestGoodRate);
    Show(_DrawCall, DebugWatcherMgr::drawcalls(), DebugWatcherMgr::drawcallsv() <= kMostGoodDrawCalls);
}

void WndForm_DevelopWnd::Describe(Type<WndForm_DevelopWnd>& type) {
    type.Extends<WndForm>()
        .NativeOnly()
        .Field("_FPS", &WndForm_DevelopWnd::_FPS, Native)
        .Field("_BuildVer", &WndForm_DevelopWnd::_BuildVer, Native)
        .Field("_DrawCall", &WndForm_DevelopWnd::_DrawCall, Native);
}

}  // namespace kavrix
