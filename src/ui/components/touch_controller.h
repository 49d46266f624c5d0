// Lets a touch on its object bring the window to the front, and drag the whole window.
#pragma once

#include "ui/components/wnd_method.h"

namespace kavrix {

class WndAudioClip;

class TouchController : public IWndComponent, public IPointerDownHandler, public IDragHandler {
public:
    void InitComponent(WndForm* wnd) override { _wnd = wnd; }
    void DinitComponent(WndForm*) override { _wnd = nullptr; }
    void OnPointerDown(PointerEventData& event) override;
    void OnDrag(PointerEventData& event) override;

    static void Describe(Type<TouchController>& type);

    bool _canFocus = false;
    bool _autoDrag = false;
    Handle<WndAudioClip> _audioPress;

private:
    Handle<WndForm> _wnd;
};

}  // namespace kavrix
