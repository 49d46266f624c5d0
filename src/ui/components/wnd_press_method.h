// Routes presses on its object to a window method (Component*, bool pressed, PointerEventData&). A plain press reports
// its start and its end; a long press only its start, after a while; a continuous press repeats that until it ends.
// Sliding off the object ends a press, and sliding back starts another.
#pragma once

#include "ui/components/wnd_method.h"

namespace kavrix {

class TweenPosition;

class WndPressMethod : public WndMethodComponent,
                       public IPointerDownHandler,
                       public IPointerUpHandler,
                       public IPointerEnterHandler,
                       public IPointerExitHandler {
public:
    void InitComponent(WndForm* wnd) override;
    void OnPointerDown(PointerEventData& event) override;
    void OnPointerUp(PointerEventData& event) override;
    void OnPointerEnter(PointerEventData& event) override;
    void OnPointerExit(PointerEventData& event) override;

    static void Describe(Type<WndPressMethod>& type);

    bool _useLongPress = false;
    float _longPressPeriod = 1.5f;
    bool _useContinuePress = false;
    float _continueBetween = 0.5f;
    bool UseTween = true;

private:
    // The button may have been hidden at any point of a press.
    void OnEnable() override { EndFeedback(); }
    void OnDisable() override;

    void EndFeedback();
    void StartPress(PointerEventData& event);
    void EndPress(PointerEventData& event);
    bool CheckModes(std::string_view complaint) const;
    Routine Hold(Ref event, bool repeats);

    Handle<TweenPosition> _position;
    RoutineHandle _hold;
    bool isPointerDown = false;
};

}  // namespace kavrix
