// What the animations share that show one picture after another at a fixed rate. One that starts by itself begins at
// frame 1; one that is played, at frame 0.
#pragma once

#include "ui/animation/wnd_animation.h"

namespace kavrix {

class WndFlipBook : public WndAnimation {
public:
    float fps() const { return _fps; }
    void SetFps(float fps) { _fps = AtLeast(fps, 1); }

    void OnLoaded() override;
    static void Describe(Type<WndFlipBook>& type);

protected:
    // Adds the frames that are due to `_curFrame`.
    void Advance(float seconds);
    // Brings `_curFrame` back among that many frames: round again in a loop, or else to a stop on the last.
    void WrapOrEnd(int frameCount);

private:
    float _fps = 10;
};

}  // namespace kavrix
