/*
 * Renders one camera: callbacks first, then clearing, sky, the sorted draw list, and last the
 * listeners and gizmos. Render() sets up target and viewport and picks between drawing the scene
 * straight to the target and drawing it into a temporary texture that image passes rework. The
 * current camera and the global shader values are shared by all cameras of a run, so a camera
 * rendered from within another's callback must put the outer one's back when it ends.
 */
#include "engine/render/camera_renderer.h"

#include <optional>
#include <stdexcept>
#include <utility>

#include "engine/base/engine_log.h"
#include "engine/base/scope_exit.h"
#include "engine/render/lighting.h"
#include "engine/render/living.h"
#include "engine/render/material.h"
#include "engine/render/primitives.h"
#include "engine/render/render_texture.h"
#include "engine/render/renderer.h"
#include "engine/render/shader.h"
#include "engine/render/shape_batch.h"

namespace kavrix {
namespace {

constexpr PropertyId kCameraPosition = "uCameraPosition";
constexpr PropertyId kFarPlane = "uFarPlane";

struct Rendering {
    Camera* camera = nullptr;
};

void Publish(const Camera& camera) {
    const Vector3 position = camera.transform().position();
    Shader::globals().SetVector(kCameraPosition, {position.x, position.y, position.z, 1});
    Shader::globals().SetFloat(kFarPlane, camera.farClipPlane());
    PublishLighting(camera, Shader::globals());
}

bool ClearsColor(CameraClearFlags flags) {
    return flags == CameraClearFlags::Skybox || flags == CameraClearFlags::SolidColor;
}

}  // namespace

Camera* CameraRenderer::current() { return PerRun<Rendering>().camera; }

// By index, and without a copy of the list: a callback may add and destroy components, or the whole object.
template <class Interface, class Visit>
void CameraRenderer::ForEachEnabled(Visit visit) {
    // The camera is checked before each step, since its object must not be touched once a callback
    // has destroyed it. The size is read again for the same reason.
    for (std::size_t i = 0; _camera.alive() && i < _camera.gameObject().components().size(); ++i) {
        Component* component = _camera.gameObject().components()[i].get();
        auto* receiver = dynamic_cast<Interface*>(component);
        const auto* behaviour = receiver ? dynamic_cast<Behaviour*>(component) : nullptr;
        if (behaviour && behaviour->isActiveAndEnabled()) visit(*receiver);
    }
}

void CameraRenderer::Render(std::shared_ptr<Shader> replacement) {
    // Thrown before anything is changed, so the render already under way keeps its flag and its
    // place as the current camera.
    if (_rendering) throw std::logic_error("A camera cannot render while it is rendering");
    _rendering = true;
    Camera* const outer = std::exchange(PerRun<Rendering>().camera, &_camera);
    const Graphics::Scope scope;
    // Declared after the scope and so run before it, also when something throws. The outer
    // camera's values are published again because this render has overwritten them in the shared
    // globals.
    const ScopeExit finish([&] {
        _rendering = false;
        PerRun<Rendering>().camera = outer;
        if (Living(outer)) Publish(*outer);
    });

    ForEachEnabled<CameraListener>([](auto& listener) { Guarded("OnPreRender", [&] { listener.OnPreRender(); }); });
    // Read after OnPreRender, so a listener can still change the rect or the target for this very
    // picture.
    const PixelRect viewport = PixelRect::From(_camera.pixelRect());
    if (!_camera.alive() || viewport.IsEmpty()) return;
    Graphics::SetRenderTarget(_camera.targetTexture());
    Graphics::SetViewport(viewport);

    bool hasImagePass = false;
    ForEachEnabled<ImagePass>([&](ImagePass&) { hasImagePass = true; });
    hasImagePass ? DrawThroughImagePasses(viewport, replacement) : DrawScene(replacement);
}

void CameraRenderer::Aim() const { Graphics::SetMatrices(_camera.worldToCameraMatrix(), _camera.projectionMatrix()); }

void CameraRenderer::DrawScene(const std::shared_ptr<Shader>& replacement) {
    Publish(_camera);
    // The sky keeps its own shader; the replacement is set just for the draw list.
    Graphics::SetReplacementShader(nullptr);
    const CameraClearFlags flags = _camera.clearFlags();
    if (flags != CameraClearFlags::Nothing) {
        // Depth passes no colour, which clears depth but leaves the picture that is already there.
        Graphics::Clear(ClearsColor(flags) ? std::optional(_camera.backgroundColor()) : std::nullopt, true);
    }
    if (flags == CameraClearFlags::Skybox) DrawSky();

    // Must follow DrawSky(), which sets matrices of its own.
    Aim();
    _list.Begin(_camera);
    Renderer::SubmitVisible(_list);
    RenderSource::SubmitAll(_list);
    Graphics::SetReplacementShader(replacement);
    _list.SortAndDraw();
    Graphics::SetReplacementShader(nullptr);
    // A scissor left over from the list would cut off what listeners and gizmos draw.
    Graphics::SetScissor(std::nullopt);

    ForEachEnabled<CameraListener>([](CameraListener& listener) {
        // One scope per listener, so that the target or matrices one of them sets do not reach the
        // next.
        const Graphics::Scope scope;
        Guarded("OnPostRender", [&] { listener.OnPostRender(); });
    });
    if (_camera.drawGizmos()) Gizmo::DrawAll();
}

void CameraRenderer::DrawSky() const {
    const Material* sky = Living(RenderSettings::Current().skybox);
    if (!sky) return;
    // The position is left out, so the sky never comes nearer as the camera moves. Its projection
    // is a perspective one even for an orthographic camera, and has its own planes, so the
    // camera's cannot clip it.
    const Matrix4x4 turn = Matrix4x4::Rotate(Quaternion::Inverse(_camera.transform().rotation()));
    Graphics::SetMatrices(Matrix4x4::Scale({1, 1, -1}) * turn,
                          Matrix4x4::Perspective(_camera.fieldOfView(), _camera.aspect(), 0.01f, 2));
    Graphics::Draw(*PrimitiveMesh(PrimitiveType::Cube), 0, *sky);
}

void CameraRenderer::DrawThroughImagePasses(const PixelRect& viewport, const std::shared_ptr<Shader>& replacement) {
    auto source = RenderTexture::GetTemporary(viewport.width, viewport.height, 24);
    auto destination = RenderTexture::GetTemporary(viewport.width, viewport.height, 24);
    // Captures by reference: the swaps below exchange the two pointers, but both textures are
    // still released.
    const ScopeExit release([&] {
        RenderTexture::ReleaseTemporary(source);
        RenderTexture::ReleaseTemporary(destination);
    });

    // These flags keep the existing picture, so it has to be in the source before the scene is
    // drawn over it. It must be fetched while the camera's own target is still set.
    if (!ClearsColor(_camera.clearFlags())) Graphics::CopyViewport(*source);
    {
        const Graphics::Scope scope;
        Graphics::SetRenderTarget(source);
        Graphics::Clear(std::nullopt, true);
        DrawScene(replacement);
        // A pass that fails leaves the picture as it was.
        ForEachEnabled<ImagePass>([&](ImagePass& pass) {
            Graphics::SetRenderTarget(destination);
            Graphics::Clear(std::nullopt, true);
            // `source` holds the latest good picture. If A succeeds, B fails and C follows, A's
            // result is swapped in, B's output is dropped and C reads A's result.
            if (Guarded("OnRenderImage", [&] { pass.OnRenderImage(source, destination); })) source.swap(destination);
        });
    }
    // Outside the inner scope, so the camera's target is set again and receives the result.
    Graphics::Cover(source.get());
}

}  // namespace kavrix
