// Routes clicks on its object to a window method (Component*, PointerEventData&, Action_Type), and shrinks the object a
// little while it is pressed.
#pragma once

#include "ui/components/wnd_method.h"

namespace kavrix {

class TweenScale;

class WndClickMethod : public WndMethodComponent,
                       public IPointerClickHandler,
                       public IPointerDownHandler,
                       public IPointerUpHandler {
public:
    void InitComponent(WndForm* wnd) override;
    void OnPointerClick(PointerEventData& event) override { Call({event, btnAction}); }
    void OnPointerDown(PointerEventData&) override { PlayFeedback(true); }
    void OnPointerUp(PointerEventData&) override { PlayFeedback(false); }

    static void Describe(Type<WndClickMethod>& type);

    bool UseTween = true;
    Action_Type btnAction = Action_Type::None;
    bool bBaseMethod = false;  // the Lua function is one of the shared module "WndForm"

private:
    void OnEnable() override;
    void SetUpFeedback();
    void PlayFeedback(bool pressed);

    Handle<TweenScale> _TweenScale;
    Vector3 _DefaultLocalScale;
    bool isInitTweenScale = false;
};

}  // namespace kavrix
