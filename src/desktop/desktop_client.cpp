/*
 * Builds the game client from its options and runs it frame by frame until it stops, again if a
 * restart is asked for. The constructor's order matters: the engine comes first, then the game's
 * types, the display, audio and services, and last the start scene, which may need all of them.
 * RunClient ticks the client and lets FramePacer wait between frames. A restart discards the whole
 * client and builds a new one from the same options.
 */
#include "desktop/desktop_client.h"

#include <algorithm>
#include <thread>

#include "app/shell/game_types.h"
#include "desktop/services/desktop_services.h"
#include "engine/assets/scene_manager.h"
#include "engine/audio/audio_device.h"
#include "engine/base/service.h"
#include "engine/device/screen.h"
#include "engine/reflect/type.h"

namespace kavrix {
namespace {

// Keeps frames apart where the display does not: offscreen, minimised, or faster than the target rate.
class FramePacer {
public:
    void WaitForNextFrame() {
        const int rate = Application::settings().targetFrameRate;
        // A target rate of 0 or less falls back to 60, which also keeps the division from meeting
        // zero. At 60 the period is 16,666,666 nanoseconds. The rate is read for each frame, so a
        // change takes effect at the next wait.
        const auto period = std::chrono::nanoseconds(std::chrono::seconds(1)) / (rate > 0 ? rate : kDefaultRate);
        // A late frame is not made up for by a burst of early ones.
        _due = std::max(_due + period, std::chrono::steady_clock::now());
        // Waiting for a due time, not for a fixed span, lets the frame's own work count towards
        // the period. After a 40 ms frame at rate 60 the due time is already now, and there is no
        // sleep.
        std::this_thread::sleep_until(_due);
    }

private:
    static constexpr int kDefaultRate = 60;

    std::chrono::steady_clock::time_point _due = std::chrono::steady_clock::now();
};

}  // namespace

DesktopClient::DesktopClient(const ClientOptions& options)
    : _engine({.appDirectory = options.appDirectory, .dataDirectory = options.dataDirectory}, options.clock) {
    // Checked before a window opens, so a wrong folder ends in an error and not in an empty
    // window.
    if (!SceneManager::CanLoadScene(SceneManager::kStartScene)) {
        throw std::runtime_error(options.appDirectory.string() + " is no application folder: it has no start scene");
    }
    RegisterGameTypes(TypeRegistry::Instance());
    if (options.display == ClientDisplay::None) {
        // No window exists to report a size, so the screen is told it directly.
        Screen::SetDisplaySize(options.width, options.height);
    } else {
        _window.emplace(WindowOptions{.width = options.width,
                                      .height = options.height,
                                      .offscreen = options.display == ClientDisplay::Offscreen});
    }
    // Only a client with a visible window opens the audio device.
    if (options.display == ClientDisplay::Window) Provide<AudioDevice>(AudioDevice::OpenDefault());
    _services = &InstallDesktopServices(options.browser);
    // The hook sees the installed services before the start scene is loaded, so it can still
    // change them.
    if (options.beforeStart) options.beforeStart(*_services);
    if (!SceneManager::LoadStartScene()) throw std::runtime_error("the start scene cannot be loaded");
}

DesktopClient::~DesktopClient() = default;

bool DesktopClient::restartRequested() const { return _services->restartRequested(); }

void RunClient(const ClientOptions& options) {
    for (bool again = true; again;) {
        DesktopClient client(options);
        for (FramePacer pacer; client.running(); pacer.WaitForNextFrame()) client.Tick();
        // Read before the closing brace destroys this client; the next one is built only after
        // that.
        again = client.restartRequested();
    }
}

}  // namespace kavrix
