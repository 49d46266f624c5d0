// The run's one loading screen: a progress bar, the update's two confirmations, and a quiz for the first download.
// It opens hidden. The static members reach the open screen, and do nothing while there is none.
#pragma once

#include <optional>

#include "ui/windows/findable_wnd_form.h"
#include "ui/windows/loading_quiz.h"

namespace kavrix {

class Image;

class WndForm_LoadingScreen : public FindableWndForm<WndForm_LoadingScreen>, public LoadingQuiz {
public:
    WndForm_LoadingScreen() : FindableWndForm(true) {}

    // Hiding fades out for half a second, during which showing has no effect.
    static bool showLoading();
    static void SetShowLoading(bool show);
    // 0 or 1 is the background of the next showing; anything else leaves that to chance.
    static void SetPicIndex(int index);

    // The bar's fill, from 0 to 1. Setting 0 also ends what SetShowLoadingPercent began.
    static void SetFProgress(float progress);
    // Holds the bar at that percentage; 100 fills it within 0.3 seconds.
    static void SetShowLoadingPercent(float percent);
    static bool Completed();
    // An empty size text hides its label, and none shows it blank. False when no screen is open.
    static bool SetBarText(const std::string& text, const std::optional<std::string>& sizetext);

    // The player's answer goes to WndFormHooks::setConfirmResult: 1 to go on, 2 to quit. `iSize` is in kilobytes.
    void ShowDownloadCheck(float iSize, int iTextIDLarge, int iTextIDLess);
    void ShowConfirmCheck(const std::string& title, const std::string& content);
    // Ends the quiz that PlayNextQandA began.
    void PlayEnd();

    std::string GetPrefab(WndFormID id, const ArgList&) override { return BuiltInPrefab(id); }
    static void Describe(Type<WndForm_LoadingScreen>& type);

private:
    bool V_Create(const ArgList& args) override;
    void V_Update(float dTime) override;
    bool V_ProcessKeyClick(KeyCode key) override { return key == KeyCode::Escape; }

    void Show();
    void UpdateBar(float dTime);
    void DownLoadCheck_Click(Component*, PointerEventData&, Action_Type action);
    void VersionCheck_Click(Component*, PointerEventData&, Action_Type action);

    Handle<Image> _uiSprite_progress;
    Handle<Image> _LoadingBG;
    Handle<Text> _BarText;
    Handle<Text> _SizeText;
    Handle<Text> _CheckTitle;
    Handle<Text> _CheckContent;
    Handle<Text> TXT_ConfirmSize;
    Handle<Text> CurVersion;
    Handle<GameObject> Root_FirstLoading;
    Handle<GameObject> Root_DownLoadCheck;
    Handle<GameObject> Root_VersionCheck;
    Handle<GameObject> _downloadBG;
    float TimeCounter = 0;
    int _PicIndex = -1;
    float _ShowPercent = 0;
};

}  // namespace kavrix
