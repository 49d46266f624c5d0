// The windows that cover a wait. Each opens hidden; its static members reach the open one, and do nothing or answer
// false while there is none.
#pragma once

#include "ui/windows/findable_wnd_form.h"

namespace kavrix {

class Image;
class Text;
class WndColorAnimation;

class WndForm_BlackScreen : public FindableWndForm<WndForm_BlackScreen> {
public:
    static void SetBlackScreenAni(bool fadeIn);
    static bool showBlackScreen() { return Instance() && Instance()->IsShow(); }
    static void SetShowBlackScreen(bool show);
    static void SetPanelAlpha(float alpha);

    static void Describe(Type<WndForm_BlackScreen>& type);

private:
    bool V_Create(const ArgList& args) override;

    Handle<WndColorAnimation> _aniColor_FadeIn;
    Handle<WndColorAnimation> _aniColor_FadeOut;
};

// A progress bar with two labels.
class WndForm_Loading_Long : public FindableWndForm<WndForm_Loading_Long> {
public:
    // Hiding fades out for half a second, during which showing has no effect.
    static bool showLoading() { return Instance() && Instance()->IsShow() && !Instance()->isFadeOut(); }
    static void SetShowLoading(bool show);
    static void SetFProgress(float progress);
    static void SetText(const std::string& progressText);
    static void SetLoadtext(const std::string& loadingText);
    // "12 KB" or "3.25 MB".
    static std::string CapacityLabel(std::int64_t bytes);

    // The number of the tip for this showing; -1 before the first.
    int tipSeed() const { return _nTipSeed; }

    static void Describe(Type<WndForm_Loading_Long>& type);

private:
    bool V_Create(const ArgList& args) override;
    void SetNextTip();

    Handle<Image> _uiProgressSprite;
    Handle<Text> _uiProgressLable;
    Handle<Text> _LoadingText;
    int _nTipSeed = -1;
};

// A busy indicator with an optional label.
class WndForm_Loading_Short : public FindableWndForm<WndForm_Loading_Short> {
public:
    static void SetPanelAlpha(float alpha);

    // The first leaves the label as it is, the second shows it along, and the third hides it.
    static bool showLoadingDefault() { return Instance() && Instance()->IsShow(); }
    static void SetShowLoadingDefault(bool show);
    static bool showLoadingWithLabel();
    static void SetShowLoadingWithLabel(bool show);
    static bool showLoading() { return showLoadingDefault(); }
    static void SetShowLoading(bool show);
    static void FadeOut(float seconds);

    // From the first Lock to the last Unlock nothing else shows or hides the window. The count outlives the window.
    static void Lock(bool on);
    static void Unlock(bool on);

    static void Describe(Type<WndForm_Loading_Short>& type);

private:
    bool V_Create(const ArgList& args) override;
    static Handle<Text> label() { return Instance() ? Instance()->_loadingLabel : nullptr; }

    Handle<Text> _loadingLabel;
};

}  // namespace kavrix
