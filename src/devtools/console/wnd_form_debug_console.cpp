/*
 * Polls the frame rate each frame but formats and colours the text just when the value differs
 * from the last one written.
 */
#include "devtools/console/wnd_form_debug_console.h"

#include "core/time/fps_calculator.h"
#include "engine/base/format.h"
#include "engine/canvas/text.h"
#include "engine/reflect/type.h"

namespace kavrix {

void WndForm_DebugConsole::V_Update(float) {
    const float rate = FpsCalculator::fps();
    // While the label is missing the rate isn't kept, so the first frame that has a label still
    // writes it.
    if (rate == _fps || !_fpsText) return;
    _fps = rate;
    UpdateFPS();
}

void WndForm_DebugConsole::UpdateFPS() {
    if (!_fpsText) return;
    _fpsText->SetText(Format("{0:F2} FPS", _fps));
    _fpsText->SetColor(_fps >= 30 ? Color::green() : _fps < 10 ? Color::red() : Color{1, 0.92f, 0.016f, 1});
}

void WndForm_DebugConsole::Describe(Type<WndForm_DebugConsole>& type) {
    type.Extends<WndForm>().NativeOnly().Field("_fpsText", &WndForm_DebugConsole::_fpsText, Native);
}

}  // namespace kavrix
