/*
 * Turns elapsed seconds into whole frames, keeps the remainder in `_duration` for the next call,
 * and wraps or stops the count.
 */
#include "ui/animation/wnd_flip_book.h"

#include <algorithm>

#include "engine/base/numbers.h"
#include "engine/reflect/type.h"

namespace kavrix {

void WndFlipBook::Advance(float seconds) {
    const double step = 1 / _fps;
    _duration += seconds;
    // At 10 fps, 0.32 s from frame 1 give 1 + 3.2, so frame 4, and 0.02 s are left.
    _curFrame = FloorToInt(_curFrame + _duration / step);
    _duration = static_cast<float>(std::fmod(_duration, step));
}

void WndFlipBook::WrapOrEnd(int frameCount) {
    if (_curFrame < frameCount) return;
    _isPlaying = _loop;
    _curFrame = frameCount == 0 ? 0 : _loop ? _curFrame % frameCount : frameCount - 1;
}

void WndFlipBook::OnLoaded() {
    WndAnimation::OnLoaded();
    SetFps(_fps);
}

void WndFlipBook::Describe(Type<WndFlipBook>& type) {
    type.Extends<WndAnimation>().NativeOnly().Field("_fps", &WndFlipBook::_fps, Stored);
}

}  // namespace kavrix
