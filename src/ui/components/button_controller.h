// The look of a button: it follows hover, press, check and disabling with its label's colour and place, and with sets
// of animations. A button that has a checked normal set is a check button, which a click flips.
#pragma once

#include <cstdint>

#include "ui/components/wnd_method.h"

namespace kavrix {

class Button;
class Text;
class WndAnimation;
class WndAudioClip;
class WndClickMethod;
class WndToggle;

class ButtonController : public IWndComponent,
                         public IPointerClickHandler,
                         public IPointerDownHandler,
                         public IPointerUpHandler,
                         public IPointerEnterHandler,
                         public IPointerExitHandler,
                         public ISelectHandler,
                         public IDeselectHandler {
public:
    using Animations = std::vector<Handle<WndAnimation>>;

    void InitComponent(WndForm* wnd) override { _wnd = wnd; }
    void DinitComponent(WndForm*) override { _wnd = nullptr; }

    // Shows the present state.
    void UpdateLayout();
    // Takes the label's present colour and place as those of its normal look.
    void InitButton();
    // A disabled button only looks so: its events go on.
    void SetButtonEnabled(bool enabled);
    void SetButtonChecked(bool checked);
    // Plays the click, and flips a check button. Dropped while a click that may not be stopped is playing.
    void Toggle();

    // Each of these is one bit of the state; setting it does not update the look.
    bool needInit() const { return Has(BS_INIT); }
    void SetNeedInit(bool on) { Set(BS_INIT, on); }
    bool isHoveredState() const { return Has(BS_HOVER); }
    void SetIsHoveredState(bool on) { Set(BS_HOVER, on); }
    bool isPressedState() const { return Has(BS_PRESS); }
    void SetIsPressedState(bool on) { Set(BS_PRESS, on); }
    bool isCheckedState() const { return Has(BS_CHECK); }
    void SetIsCheckedState(bool on) { Set(BS_CHECK, on); }
    bool isDisabledState() const { return Has(BS_DISABLE); }
    void SetIsDisabledState(bool on) { Set(BS_DISABLE, on); }
    bool isPause() const { return Has(BS_PAUSE); }
    void SetIsPause(bool on) { Set(BS_PAUSE, on); }
    bool isPopup() const { return Has(BS_POPUP); }
    bool isChecked() const { return IsCheckButton() && isCheckedState(); }

    void OnPointerClick(PointerEventData& event) override;
    void OnPointerDown(PointerEventData& event) override;
    void OnPointerUp(PointerEventData&) override { Follow(BS_PRESS, false); }
    void OnPointerEnter(PointerEventData&) override { Follow(BS_HOVER, true); }
    void OnPointerExit(PointerEventData&) override { Follow(BS_HOVER, false); }
    void OnSelect(BaseEventData&) override {}
    void OnDeselect(BaseEventData& event) override;

    static void Describe(Type<ButtonController>& type);

    Handle<Text> _text;
    Handle<Button> _btn;
    Color _grayTextColor = Color::white();
    Vector2 _pressTextOffset{-1, 1};
    int _controlID = 0;  // what it stands for in a radio group
    bool _canFocus = false;
    Handle<WndAudioClip> _audioPress;
    Handle<WndClickMethod> _onClick;
    Animations _animNormal, _animHover, _animPress, _animClick, _animDisable;
    Animations _animNormalCheck, _animHoverCheck, _animPressCheck, _animClickCheck, _animDisableCheck;
    bool _forceStopToggleAnim = true;
    Handle<WndToggle> _wndToggle;

private:
    static constexpr std::uint32_t BS_HOVER = 1;
    static constexpr std::uint32_t BS_PRESS = 2;
    static constexpr std::uint32_t BS_CHECK = 4;
    static constexpr std::uint32_t BS_DISABLE = 8;
    static constexpr std::uint32_t BS_PAUSE = 64;
    static constexpr std::uint32_t BS_POPUP = 128;
    static constexpr std::uint32_t BS_INIT = 256;

    void Start() override { UpdateLayout(); }
    void OnEnable() override;

    bool Has(std::uint32_t bit) const { return (_state & bit) != 0; }
    void Set(std::uint32_t bit, bool on) { _state = on ? _state | bit : _state & ~bit; }
    bool IsCheckButton() const { return !_animNormalCheck.empty(); }
    void Follow(std::uint32_t bit, bool on);
    void UpdateLabel();
    const Animations& AnimationsOfState() const;
    bool MakeWayForClick(const Animations& earlierClick) const;

    Handle<WndForm> _wnd;
    std::uint32_t _state = BS_INIT;
    const Animations* _preAnim = nullptr;  // one of the sets above
    Color _orgTextColor = Color::white();
    Vector2 _orgTextOffsetMax;
    Vector2 _orgTextOffsetMin;
    Handle<RectTransform> _textRectTrans;
};

}  // namespace kavrix
