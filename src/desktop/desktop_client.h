// One run of the whole application on a desktop: the engine, its display, the stand-ins for the phone's services, and
// the start scene. The program's main function owns it; so can a test or the tour, which then step it frame by frame.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/engine.h"
#include "engine/window.h"

namespace kavrix {

class DesktopServices;

enum class ClientDisplay {
    Window,     // the only one that opens the sound card
    Offscreen,  // draws the same pictures, which ScreenCapture can read, without a display
    None,       // lays out and takes input, but draws nothing: the fastest
};

struct ClientOptions {
    std::filesystem::path appDirectory;
    std::filesystem::path dataDirectory;
    ClientDisplay display = ClientDisplay::Window;
    int width = 1280;
    int height = 720;
    // The program that opens addresses; without one, none is opened.
    std::string browser;
    // The real one, unless one is given. Whoever gives a virtual clock advances it between frames.
    std::shared_ptr<Clock> clock;
    // Called when the devices are there and the start scene is not yet: the place to hook the log, provide other
    // devices or refuse a permission.
    std::function<void(DesktopServices&)> beforeStart;
};

class DesktopClient {
public:
    // Throws, with the reason, when there is no display or the application has no start scene that loads.
    explicit DesktopClient(const ClientOptions& options);
    ~DesktopClient();

    // One frame, at once.
    void Tick() { _engine.Tick(); }
    // False once the game has quit, or its window has been closed.
    bool running() const { return !Application::quitRequested(); }
    // Whether it quit in order to be started again.
    bool restartRequested() const;

    DesktopServices& services() { return *_services; }

private:
    Engine _engine;
    std::optional<Window> _window;
    DesktopServices* _services = nullptr;
};

// Runs the application at its target frame rate until it quits for good.
void RunClient(const ClientOptions& options);

}  // namespace kavrix
