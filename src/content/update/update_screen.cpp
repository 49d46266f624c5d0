/*
 * Puts the update's texts, progress and questions on the shared loading screen and collects the
 * answer in iConfirmResult. Opening a box resets that field, and a closing box is then finished by
 * WaitCloseCheck, which has to be polled until an answer is there.
 */
#include "content/update/update_screen.h"

#include "engine/device/url_opener.h"
#include "ui/windows/wnd_form_loading_screen.h"

namespace kavrix {
namespace {

constexpr int kUpdateTitle = 20;
constexpr int kUpdateContent = 22;
constexpr int kErrorTitle = 23;
constexpr int kErrorContent = 24;
constexpr int kAskForMegabytes = 25;
constexpr int kAskForLess = 26;

}  // namespace

void UpdateScreen::Label(int textID) {
    SetTexts(GameData::GetBasicUIText(textID));
    SetBar(0);
}

void UpdateScreen::SetTexts(const std::string& bar, const std::string& size) {
    WndForm_LoadingScreen::SetBarText(bar, size);
}

void UpdateScreen::SetBar(float progress) { WndForm_LoadingScreen::SetFProgress(progress); }

void UpdateScreen::Fill() { WndForm_LoadingScreen::SetShowLoadingPercent(100); }

bool UpdateScreen::IsFull() { return WndForm_LoadingScreen::Completed(); }

void UpdateScreen::AskToDownload(float kilobytes) {
    // Cleared before the box opens, or the answer to an earlier box would count for this one.
    iConfirmResult = kNoAnswer;
    WndForm_LoadingScreen::Instance()->ShowDownloadCheck(kilobytes, kAskForMegabytes, kAskForLess);
}

void UpdateScreen::ShowError() { ShowClosingBox(kErrorTitle, kErrorContent); }

void UpdateScreen::ShowUpdate(std::string address) {
    sOpenUrl = std::move(address);
    ShowClosingBox(kUpdateTitle, kUpdateContent);
}

void UpdateScreen::ShowClosingBox(int titleID, int contentID) {
    _closing = true;
    const auto screen = WndForm_LoadingScreen::Instance();
    // With kConfirmed set here, the next WaitCloseCheck quits at once.
    iConfirmResult = screen ? kNoAnswer : kConfirmed;  // without a screen there is nothing to wait for
    if (screen) screen->ShowConfirmCheck(GameData::GetBasicUIText(titleID), GameData::GetBasicUIText(contentID));
}

void UpdateScreen::WaitCloseCheck() {
    // Reading the answer also takes it back, so one answer quits once. Whatever differs from
    // kNoAnswer counts, kCancelled included.
    if (std::exchange(iConfirmResult, kNoAnswer) == kNoAnswer) return;
    WndForm::QuitApp();
    // The address is set by ShowUpdate only; after ShowError alone it is empty and no page opens.
    if (!sOpenUrl.empty()) UrlOpener::Current().Open(std::exchange(sOpenUrl, ""));
}

}  // namespace kavrix
