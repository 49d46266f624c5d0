// The renderer's part in the frame: in FramePhase::Draw the enabled cameras and then the overlays; in
// FramePhase::AboveGui what stands over the immediate-mode GUI; in FramePhase::Capture the screenshots. It begins with
// the first camera, render source, window or screenshot of a run. It tells Input where the cameras drew.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>

#include "engine/base/bitmap.h"

namespace kavrix {

class RenderLoop {
public:
    static void Start();
    // How many frames have been drawn.
    static std::int64_t frameNumber();

    // For the host: whether anybody can see the screen. While nobody can, as when the window is minimised, a frame is
    // drawn only when a capture waits for it; all the rest of each frame goes on.
    static void SetScreenSeen(bool seen);
    // Whether the frame under way is drawn, from FramePhase::Draw on.
    static bool drawing();
};

class ScreenCapture {
public:
    // The screen's picture as it is now, opaque. It is complete from FramePhase::Capture until the next frame is drawn.
    static Bitmap ReadScreen();
    // `take` gets the picture of this frame once that is complete.
    static void Capture(std::function<void(const Bitmap&)> take);
    // The same, written as a PNG file; a failure is logged.
    static void CaptureScreenshot(std::filesystem::path file);
};

}  // namespace kavrix
