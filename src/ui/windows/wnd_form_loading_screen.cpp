/*
 * Drives the loading screen: its picture, progress bar, texts, two confirmation panels and the
 * quiz. The static functions act on the current instance and do little or nothing when there is
 * none, so callers need not check first. Progress arrives as a direct fill through SetFProgress or
 * as a percentage that UpdateBar applies each frame. Clicks on the confirmation panels go to the
 * update process as a result number.
 */
#include "ui/windows/wnd_form_loading_screen.h"

#include "app/process/proc_manager.h"
#include "app/settings/config_general.h"
#include "content/design/game_data.h"
#include "core/vq_debug.h"
#include "engine/assets/resources.h"
#include "engine/base/numbers.h"
#include "engine/base/random.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "engine/reflect/type.h"
#include "engine/render/sprite.h"
#include "ui/framework/wnd_form_hooks.h"
#include "ui/widgets/layout_parts.h"

namespace kavrix {
namespace {

constexpr float kFadeOutSeconds = 0.5f;
constexpr float kRampSeconds = 0.3f;
constexpr int kGoOn = 1;
constexpr int kQuit = 2;

void SendLoadCheckResult(int iResult) {
    const auto processes = GameProcMgr::Instance();
    // The result is delivered only while the update process is the current one; at other times the
    // click just closes its panel.
    if (processes && processes->eCurProcID() == EProcID::ProcessUpdate)
        WndFormHooks::Instance().setConfirmResult(iResult);
}

}  // namespace

bool WndForm_LoadingScreen::V_Create(const ArgList& args) {
    _uiSprite_progress->SetFillAmount(0);
    TimeCounter = 0;
    _BarText->SetText("Loading...");
    FindableWndForm::V_Create(args);
    // The screen starts hidden and appears through SetShowLoading(true).
    SetShow(false);
    if (CurVersion) CurVersion->SetText(Format("目前版本: {0}", ConfigGeneral::ApplicationVersion()));
    return true;
}

void WndForm_LoadingScreen::V_Update(float dTime) {
    // The quiz pauses while the version panel is up.
    UpdateQuiz(dTime, Root_VersionCheck && Root_VersionCheck->activeSelf());
    UpdateBar(dTime);
}

// A screen that is fading out already counts as not loading, even if it is still shown.
bool WndForm_LoadingScreen::showLoading() { return Instance() && Instance()->IsShow() && !Instance()->isFadeOut(); }

void WndForm_LoadingScreen::SetShowLoading(bool show) {
    const auto screen = Instance();
    if (!screen || screen->IsShow() == show) return;
    // Showing takes effect at once, while hiding is a fade of half a second.
    show ? screen->Show() : screen->SetFadeOut(kFadeOutSeconds, false);
}

void WndForm_LoadingScreen::Show() {
    const Ref pin(this);
    SetShow(true);
    SetPanelAlpha(1);
    // Setting zero also clears the percentage and the ramp time, so nothing of the previous
    // loading is left on the bar.
    SetFProgress(0);
    const int drawn = Random::Range(2, 4);
    // Index 0 or 1 asks for that picture; any other index leaves the choice to the draw between 2
    // and 3.
    const int picture = _PicIndex == 0 || _PicIndex == 1 ? _PicIndex : drawn;
    _LoadingBG->SetSprite(Resources::Load<Sprite>(Format("Prototype/loading-{0}", picture)));
    VQDebug::LogFormat("Load Image {0}", picture);
}

void WndForm_LoadingScreen::SetPicIndex(int index) {
    // This only stores the index; the picture changes the next time the screen is shown.
    if (const auto screen = Instance()) screen->_PicIndex = index;
}

void WndForm_LoadingScreen::SetFProgress(float progress) {
    const auto screen = Instance();
    if (!screen) return;
    screen->_uiSprite_progress->SetFillAmount(progress);
    // UpdateBar would overwrite the fill in the next frame if an old percentage were left here.
    if (progress == 0) screen->TimeCounter = screen->_ShowPercent = 0;
}

void WndForm_LoadingScreen::SetShowLoadingPercent(float percent) {
    if (const auto screen = Instance()) screen->_ShowPercent = percent;
}

// The exact comparison can succeed because UpdateBar ends on 100 / 100, which is exactly 1.
bool WndForm_LoadingScreen::Completed() { return Instance() && Instance()->_uiSprite_progress->fillAmount() == 1; }

void WndForm_LoadingScreen::UpdateBar(float dTime) {
    // Without a percentage the bar keeps the fill that SetFProgress gave it.
    if (!(_ShowPercent > 0)) return;
    // A percentage below 100 is applied directly, so 40 fills 0.4. At 100 the bar instead runs up
    // from the start within 0.3 seconds, with half of it filled after 0.15, so that even a load
    // that finishes at once shows some movement. Once the time is up the fill is set to 1.
    const bool ramping = _ShowPercent == 100 && TimeCounter < kRampSeconds;
    if (ramping) TimeCounter += dTime;
    _uiSprite_progress->SetFillAmount(ramping ? TimeCounter / kRampSeconds : _ShowPercent / 100);
}

bool WndForm_LoadingScreen::SetBarText(const std::string& text, const std::optional<std::string>& sizetext) {
    const auto screen = Instance();
    if (!screen) return false;
    screen->_BarText->SetText(text);
    // An absent optional compares unequal to any string, so the label is also shown when no size
    // is passed, and value_or supplies its text.
    const bool showsSize = sizetext != "";
    screen->_SizeText->gameObject().SetActive(showsSize);
    if (showsSize) screen->_SizeText->SetText(sizetext.value_or(""));
    return true;
}

void WndForm_LoadingScreen::ShowDownloadCheck(float iSize, int iTextIDLarge, int iTextIDLess) {
    // The background goes up even when the panel is missing, and PlayEnd is what takes it down
    // again.
    ShowPart(_downloadBG, true);
    if (!Root_DownLoadCheck) return;
    Root_DownLoadCheck->SetActive(true);
    if (!TXT_ConfirmSize) return;
    // The size is divided by 1024 and cut to a whole number: 2560 gives 2 and uses the text with a
    // number, while 900 gives 0 and uses the text without one.
    const int megabytes = TruncateToInt(iSize / 1024);
    TXT_ConfirmSize->SetText(megabytes > 0 ? Format(GameData::GetBasicUIText(iTextIDLarge), megabytes)
                                           : GameData::GetBasicUIText(iTextIDLess));
}

void WndForm_LoadingScreen::DownLoadCheck_Click(Component*, PointerEventData&, Action_Type action) {
    // Any other action leaves the panel open, since the question has not been answered.
    if (action != Action_Type::Confirm && action != Action_Type::Cancel) return;
    SendLoadCheckResult(action == Action_Type::Confirm ? kGoOn : kQuit);
    ShowPart(Root_DownLoadCheck, false);
}

void WndForm_LoadingScreen::ShowConfirmCheck(const std::string& title, const std::string& content) {
    _CheckTitle->SetText(title);
    _CheckContent->SetText(content);
    // Showing this panel also stops the quiz's idle time, because V_Update checks whether it is
    // active.
    ShowPart(Root_VersionCheck, true);
}

void WndForm_LoadingScreen::VersionCheck_Click(Component*, PointerEventData&, Action_Type action) {
    // This panel can only be confirmed, so the result for quitting is never sent from here.
    if (action != Action_Type::Confirm) return;
    SendLoadCheckResult(kGoOn);
    ShowPart(Root_VersionCheck, false);
}

void WndForm_LoadingScreen::PlayEnd() {
    EndQuiz();
    ShowPart(_downloadBG, false);
}

void WndForm_LoadingScreen::Describe(Type<WndForm_LoadingScreen>& type) {
    using Screen = WndForm_LoadingScreen;
    // The getters need a value for when there is no screen: -1 for the picture, which asks for
    // none in particular, and 0 for the progress.
    type.Extends<WndForm>()
        .StaticProperty("Instance", &Instance)
        .StaticProperty("showLoading", &showLoading, &SetShowLoading)
        .StaticProperty(
            "PicIndex", [] { return Instance() ? Instance()->_PicIndex : -1; }, &SetPicIndex)
        .StaticProperty(
            "fProgress", [] { return Instance() ? Instance()->_uiSprite_progress->fillAmount() : 0; }, &SetFProgress)
        .Static("SetBarText", &SetBarText);
    type.Field("_uiSprite_progress", &Screen::_uiSprite_progress, Native)
        .Field("_LoadingBG", &Screen::_LoadingBG, Native)
        .Field("_BarText", &Screen::_BarText, Native)
        .Field("_SizeText", &Screen::_SizeText, Native)
        .Field("_CheckTitle", &Screen::_CheckTitle, Native)
        .Field("_CheckContent", &Screen::_CheckContent, Native)
        .Field("TXT_ConfirmSize", &Screen::TXT_ConfirmSize, Native)
        .Field("CurVersion", &Screen::CurVersion, Native)
        .Field("Root_FirstLoading", &Screen::Root_FirstLoading, Native)
        .Field("Root_DownLoadCheck", &Screen::Root_DownLoadCheck, Native)
        .Field("Root_VersionCheck", &Screen::Root_VersionCheck, Native)
        .Field("_downloadBG", &Screen::_downloadBG, Native)
        .Method("DownLoadCheck_Click", &Screen::DownLoadCheck_Click, Native)
        .Method("VersionCheck_Click", &Screen::VersionCheck_Click, Native);
    // The quiz's parts are private to LoadingQuiz, so it adds them to this type itself.
    DescribeQuiz(type);
}

}  // namespace kavrix
