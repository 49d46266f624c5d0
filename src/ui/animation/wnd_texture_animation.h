// Steps a raw image through a strip of frames that lie side by side in its texture, each as wide as the image's
// authored rectangle of texture coordinates. The frames are fixed when the animation is prepared.
#pragma once

#include <algorithm>

#include "ui/animation/wnd_flip_book.h"

namespace kavrix {

class RawImage;

class WndTextureAnimation : public WndFlipBook {
public:
    // How many frames to the right of the authored rectangle the first one lies.
    int sourceIndex() const { return _sourceIndex; }
    void SetSourceIndex(int index) { _sourceIndex = std::max(index, 0); }
    int totalFrames() const { return _totalFrames; }
    void SetTotalFrames(int count) { _totalFrames = std::max(count, 1); }
    Handle<RawImage> uiTexture() const { return _uiTexture; }
    void SetUiTexture(Handle<RawImage> image) { _uiTexture = image; }

    void OnLoaded() override;
    static void Describe(Type<WndTextureAnimation>& type);

private:
    bool Prepare() override;
    bool CanPlay() const override;
    void Step(float seconds) override;

    int _sourceIndex = 0;
    int _totalFrames = 1;
    Handle<RawImage> _uiTexture;
    Rect _firstFrame;
    int _frameCount = 0;
};

}  // namespace kavrix
