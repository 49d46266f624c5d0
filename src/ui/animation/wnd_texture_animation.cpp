/*
 * Slides a raw image's rectangle of texture coordinates to the right by whole frame widths.
 * Prepare records the first frame, and each Step measures from that record, not from the rectangle
 * shown last, so the shifts do not add up.
 */
#include "ui/animation/wnd_texture_animation.h"

#include "engine/canvas/raw_image.h"
#include "engine/reflect/type.h"
#include "engine/render/texture.h"

namespace kavrix {
namespace {

Rect MovedRight(Rect frame, int frames) {
    frame.x += frame.width * static_cast<float>(frames);
    return frame;
}

}  // namespace

bool WndTextureAnimation::Prepare() {
    _curFrame = 1;
    FindTarget(_uiTexture);
    if (!_uiTexture || !_uiTexture->texture()) return false;
    // A rectangle at x = 0, 0.25 wide, with `_sourceIndex` 1 gives a first frame at 0.25; frame 2
    // then lies at 0.75.
    _firstFrame = MovedRight(_uiTexture->uvRect(), _sourceIndex);
    _frameCount = _totalFrames;
    return true;
}

// `_frameCount` stays 0 until Prepare has succeeded once.
bool WndTextureAnimation::CanPlay() const { return _uiTexture && _frameCount > 0; }

void WndTextureAnimation::Step(float seconds) {
    Advance(seconds);
    WrapOrEnd(_frameCount);
    _uiTexture->SetUvRect(MovedRight(_firstFrame, _curFrame));
}

void WndTextureAnimation::OnLoaded() {
    WndFlipBook::OnLoaded();
    SetSourceIndex(_sourceIndex);
    SetTotalFrames(_totalFrames);
}

void WndTextureAnimation::Describe(Type<WndTextureAnimation>& type) {
    type.Extends<WndFlipBook>()
        .NativeOnly()
        .Field("_sourceIndex", &WndTextureAnimation::_sourceIndex, Stored)
        .Field("_totalFrames", &WndTextureAnimation::_totalFrames, Stored)
        .Field("_uiTexture", &WndTextureAnimation::_uiTexture, Stored);
}

}  // namespace kavrix
