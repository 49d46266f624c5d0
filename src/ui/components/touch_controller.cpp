/*
 * Turns a press into a sound and focus, and a drag into a move of the window, both only while the
 * window accepts input.
 */
#include "ui/components/touch_controller.h"

#include "engine/reflect/type.h"
#include "ui/components/wnd_audio_clip.h"

namespace kavrix {

void TouchController::OnPointerDown(PointerEventData&) {
    // This also covers a window that is null after DinitComponent, so the uses of _wnd below need
    // no test.
    if (!AcceptsInput(_wnd)) return;
    if (_audioPress) _audioPress->PlaySound();
    if (_canFocus) _wnd->SetFocus();
}

void TouchController::OnDrag(PointerEventData& event) {
    if (_autoDrag && AcceptsInput(_wnd)) _wnd->SetDetalXY(event.delta.x, event.delta.y);
}

void TouchController::Describe(Type<TouchController>& type) {
    type.Extends<IWndComponent>()
        .NativeOnly()
        .Field("_canFocus", &TouchController::_canFocus, Stored)
        .Field("_autoDrag", &TouchController::_autoDrag, Stored)
        .Field("_audioPress", &TouchController::_audioPress, Stored);
}

}  // namespace kavrix
