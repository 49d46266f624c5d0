#include "engine/window.h"

#include <SDL.h>
#include <dlfcn.h>
#include <link.h>

#include <stdexcept>
#include <utility>

#include "engine/base/format.h"
#include "engine/base/frame_hook.h"
#include "engine/device/clipboard.h"
#include "engine/device/input.h"
#include "engine/device/screen.h"
#include "engine/device/window_input.h"
#include "engine/engine.h"
#include "engine/render/device/gl_device.h"
#include "engine/render/render_loop.h"

namespace kavrix {
namespace {

[[noreturn]] void Fail(const char* what) { throw std::runtime_error(Format("{0}: {1}", what, SDL_GetError())); }

// Mesa's drivers lose memory each time they are unloaded, so one that has been loaded stays.
void KeepDriverLoaded() {
    std::string driver;
    dl_iterate_phdr(
        [](dl_phdr_info* library, std::size_t, void* found) {
            const std::string_view path = library->dlpi_name;
            if (path.ends_with("_dri.so")) *static_cast<std::string*>(found) = path;
            return 0;
        },
        &driver);
    if (!driver.empty()) dlopen(driver.c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
}

class Video {
public:
    explicit Video(bool offscreen) {
        SDL_ClearHints();
        if (offscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        // Without this list SDL would fall back to drawing unseen. The environment still holds over it.
        const char* displays = SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11,kmsdrm";
        if (!offscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, displays, SDL_HINT_DEFAULT);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, offscreen ? "1" : "0");
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");  // Input lets fingers and mouse stand in for each other
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
        SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
        if (SDL_Init(SDL_INIT_VIDEO) != 0) Fail("There is no display");
    }
    ~Video() { SDL_Quit(); }
    Video(const Video&) = delete;
    Video& operator=(const Video&) = delete;
};

// The window with its OpenGL context.
class Surface {
public:
    explicit Surface(const WindowOptions& options) : _video(options.offscreen) {
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);  // the screen's picture has its own
        for (SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
            SDL_GL_SetAttribute(channel, 8);
        _window.reset(SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                       options.width, options.height,
                                       SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
        if (!_window) Fail("The window cannot be opened");
        _context.reset(SDL_GL_CreateContext(_window.get()));
        if (!_context) Fail("OpenGL ES 3 is not available");
        SDL_GL_SetSwapInterval(1);
        KeepDriverLoaded();
    }

    SDL_Window* window() const { return _window.get(); }

private:
    Video _video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> _window{nullptr, SDL_DestroyWindow};
    std::unique_ptr<void, void (*)(void*)> _context{nullptr, SDL_GL_DeleteContext};
};

class SystemClipboard : public Clipboard {
public:
    std::string text() const override {
        const std::unique_ptr<char, void (*)(void*)> text(SDL_GetClipboardText(), SDL_free);
        return text ? text.get() : "";
    }
    void SetText(const std::string& text) override { SDL_SetClipboardText(text.c_str()); }
};

template <class Interface>
void Withdraw() {
    if (FindService<Interface>()) Provide<Interface>(nullptr);
}

}  // namespace

class Window::Sdl {
public:
    explicit Sdl(const WindowOptions& options) : _offscreen(options.offscreen), _surface(options) {
        Provide<RenderDevice>(MakeGlDevice());
        if (!_offscreen) Provide<Clipboard>(std::make_shared<SystemClipboard>());
        float dpi = 0;
        if (!_offscreen && SDL_GetDisplayDPI(0, nullptr, &dpi, nullptr) == 0 && dpi > 0) Screen::settings().dpi = dpi;
        Measure();
        RenderLoop::Start();
    }

    // Both use the surface, which ends next. What is drawn from now on is not this window's to hold back.
    ~Sdl() {
        RenderLoop::SetScreenSeen(true);
        Withdraw<RenderDevice>();
        if (!_offscreen) Withdraw<Clipboard>();
    }

private:
    void Measure() {
        int width = 0, height = 0;
        SDL_GetWindowSize(_surface.window(), &width, &height);
        _input.SetWindowSize(width, height);
        SDL_GL_GetDrawableSize(_surface.window(), &width, &height);
        Screen::SetDisplaySize(width, height);
    }

    void Pump() {
        _input.FollowTextEditing();
        const bool maySleep = Screen::settings().sleepTimeout != SleepTimeout::NeverSleep;
        maySleep ? SDL_EnableScreenSaver() : SDL_DisableScreenSaver();
        for (SDL_Event event; SDL_PollEvent(&event);) {
            if (event.type == SDL_QUIT) Application::Quit();
            if (event.type == SDL_WINDOWEVENT) Take(event.window);
            _input.Take(event);
        }
    }

    void Take(const SDL_WindowEvent& event) {
        switch (event.event) {
            case SDL_WINDOWEVENT_SIZE_CHANGED: return Measure();
            case SDL_WINDOWEVENT_MINIMIZED: return SetPaused(true);
            case SDL_WINDOWEVENT_RESTORED:
            case SDL_WINDOWEVENT_MAXIMIZED: return SetPaused(false);
            case SDL_WINDOWEVENT_HIDDEN: return SetHidden(true);
            case SDL_WINDOWEVENT_SHOWN: return SetHidden(false);
            case SDL_WINDOWEVENT_FOCUS_GAINED: return SetFocused(true);
            case SDL_WINDOWEVENT_FOCUS_LOST: InputFeed::ReleaseAll(); return SetFocused(false);
        }
    }

    void SetPaused(bool paused) {
        if (std::exchange(_paused, paused) != paused) Engine::NotifyPause(paused);
        RenderLoop::SetScreenSeen(seen());
    }

    void SetHidden(bool hidden) {
        _hidden = hidden;
        RenderLoop::SetScreenSeen(seen());
    }

    void SetFocused(bool focused) {
        if (std::exchange(_focused, focused) != focused) Engine::NotifyFocus(focused);
    }

    // A minimised or hidden window shows nothing, so nothing is drawn for it.
    bool seen() const { return !_paused && !_hidden; }

    // Offscreen or unseen, the picture is not shown, and its frame is ended all the same.
    void Present() {
        RenderDevice& device = RenderDevice::Current();
        if (!_offscreen && seen()) {
            const Resolution display = Screen::currentResolution();
            device.ShowScreen(FitPicture(display.width, display.height));
            SDL_GL_SwapWindow(_surface.window());
        }
        device.EndFrame();
    }

    bool _offscreen;
    bool _paused = false;
    bool _hidden = false;
    bool _focused = true;
    Surface _surface;
    WindowInput _input;
    FrameHook _pump{FramePhase::Window, "Window.Pump", [this] { Pump(); }};
    FrameHook _present{FramePhase::Present, "Window.Present", [this] { Present(); }};
};

Window::Window(const WindowOptions& options) {
    Bitmap::CheckSize(options.width, options.height);
    _sdl = std::make_unique<Sdl>(options);
}

Window::~Window() = default;

}  // namespace kavrix
