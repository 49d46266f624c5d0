// The application's window, made by the host after the engine and ended before it. It provides the run's OpenGL device
// and clipboard, feeds input in FramePhase::Window, and shows the screen's picture in FramePhase::Present. While it is
// minimised or hidden the renderer hears that nobody sees the screen, and draws nothing.
#pragma once

#include <memory>
#include <string>

namespace kavrix {

struct WindowOptions {
    std::string title = "Kavrix";
    int width = 1280;
    int height = 720;
    bool offscreen = false;  // the same drawing, without a display
};

class Window {
public:
    // Throws, with the reason, when there is no display or no OpenGL ES 3.
    explicit Window(const WindowOptions& options);
    ~Window();

private:
    class Sdl;
    std::unique_ptr<Sdl> _sdl;
};

}  // namespace kavrix
