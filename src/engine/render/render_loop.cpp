/*
 * Draws the cameras and overlays of a frame, then what lies above the GUI, then serves the waiting
 * screen captures. One Loop per run holds the state, and its three frame hooks call back into it.
 * Draw decides once per frame whether anything is drawn, and the two later phases follow that
 * decision through `drawing`. The static functions reach the same Loop; the getters only look it
 * up and have an answer ready when there is none.
 */
#include "engine/render/render_loop.h"

#include <utility>

#include "engine/base/engine_log.h"
#include "engine/base/files.h"
#include "engine/base/frame_hook.h"
#include "engine/device/input.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/graphics.h"

namespace kavrix {
namespace {

void AimAtScreen() {
    Graphics::SetRenderTarget(nullptr);
    Graphics::UsePixelSpace();
}

class Loop {
public:
    std::int64_t frameNumber = 0;
    std::vector<std::function<void(const Bitmap&)>> captures;
    bool seen = true;
    bool drawing = true;

private:
    void Draw() {
        drawing = seen || !captures.empty();
        if (!drawing) return;
        // Counted before the cameras render, because renderers stamp themselves with this number
        // when they are seen and Renderer::isVisible compares against it.
        ++frameNumber;
        AimAtScreen();
        Graphics::Clear(Color::black(), true);
        Camera::ListEnabled(_cameras);
        _drawn.clear();
        for (Camera* camera : _cameras) {
            // The list was taken before the first camera rendered, so one that has been disabled
            // since then is skipped.
            if (!camera->isActiveAndEnabled()) continue;
            Guarded("Camera.Render", [camera] { camera->Render(); });
            if (const Rect area = camera->pixelRect(); !camera->targetTexture() && area.width > 0 && area.height > 0)
                _drawn.push_back(area);
        }
        Input::SetDrawnAreas(_drawn);
        RenderSource::DrawOverlays();
        AimAtScreen();
    }

    void DrawAboveGui() {
        if (!drawing) return;
        RenderSource::DrawAllAboveGui();
        AimAtScreen();
    }

    // A capture asked for during a frame that is not drawn waits for the next, which is.
    void Capture() {
        if (!drawing || captures.empty()) return;
        const Bitmap picture = ScreenCapture::ReadScreen();
        // The list is emptied before the callbacks run, so a callback may ask for another capture:
        // that one lands in the new list and waits for a later frame.
        for (const auto& take : std::exchange(captures, {})) Guarded("ScreenCapture", [&] { take(picture); });
    }

    std::vector<Camera*> _cameras;
    std::vector<Rect> _drawn;
    FrameHook _draw{FramePhase::Draw, "RenderLoop.Draw", [this] { Draw(); }};
    FrameHook _aboveGui{FramePhase::AboveGui, "RenderLoop.AboveGui", [this] { DrawAboveGui(); }};
    FrameHook _capture{FramePhase::Capture, "RenderLoop.Capture", [this] { Capture(); }};
};

}  // namespace

void RenderLoop::Start() { PerRun<Loop>(); }

std::int64_t RenderLoop::frameNumber() {
    const Loop* loop = FindPerRun<Loop>();
    return loop ? loop->frameNumber : 0;
}

void RenderLoop::SetScreenSeen(bool seen) { PerRun<Loop>().seen = seen; }

bool RenderLoop::drawing() {
    const Loop* loop = FindPerRun<Loop>();
    return !loop || loop->drawing;
}

Bitmap ScreenCapture::ReadScreen() {
    const Graphics::Scope scope;
    Graphics::SetRenderTarget(nullptr);
    Bitmap picture = Graphics::ReadPixels(Graphics::targetRect());
    picture.MakeOpaque();
    return picture;
}

void ScreenCapture::Capture(std::function<void(const Bitmap&)> take) {
    PerRun<Loop>().captures.push_back(std::move(take));
}

void ScreenCapture::CaptureScreenshot(std::filesystem::path file) {
    // The path moves into the callback, which runs after this call has returned.
    Capture([file = std::move(file)](const Bitmap& picture) { WriteFileAtomically(file, picture.EncodePng(false)); });
}

}  // namespace kavrix
