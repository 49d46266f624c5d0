// Draws the renderers of its layers, and what render sources submit, onto the screen or into a texture. Enabled
// cameras render every frame by rising depth. Screen points are pixels from the bottom left corner, viewport points
// run from 0 to 1, and the z of both is the distance in front of the camera.
#pragma once

#include <memory>
#include <vector>

#include "engine/base/math.h"
#include "engine/render/census.h"
#include "engine/scene/behaviour.h"

namespace kavrix {

class CameraRenderer;
class RenderTexture;
class Shader;

// Skybox clears to the background colour when the render settings have no sky material.
enum class CameraClearFlags { Skybox = 1, SolidColor, Depth, Nothing };

// For a behaviour on a camera's object that wants to know when that camera renders. Called while it is enabled.
class CameraListener {
public:
    virtual void OnPreRender() {}
    // The camera's target and matrices are still set: draw with `Graphics` or a `ShapeBatch`.
    virtual void OnPostRender() {}

protected:
    ~CameraListener() = default;
};

// For a behaviour on a camera's object that reworks its picture. The enabled ones run in component order.
class ImagePass {
public:
    // Must fill `destination`, usually with Graphics::Blit.
    virtual void OnRenderImage(const std::shared_ptr<RenderTexture>& source,
                               const std::shared_ptr<RenderTexture>& destination) = 0;

protected:
    ~ImagePass() = default;
};

class Camera : public Behaviour {
public:
    Camera();
    ~Camera() override;

    // The first enabled camera tagged "MainCamera", or null.
    static Camera* main();
    // The one that is rendering, or null.
    static Camera* current();
    // The enabled ones by rising depth.
    static std::vector<Camera*> allCameras();
    static void ListEnabled(std::vector<Camera*>& cameras);

    bool orthographic() const { return _lens.orthographic; }
    void SetOrthographic(bool orthographic) { _lens.orthographic = orthographic; }
    // Half the height of the view.
    float orthographicSize() const { return _lens.orthographicSize; }
    void SetOrthographicSize(float size) { _lens.orthographicSize = size; }
    // Vertical, in degrees.
    float fieldOfView() const { return _lens.fieldOfView; }
    void SetFieldOfView(float degrees) { _lens.fieldOfView = degrees; }
    float nearClipPlane() const { return _lens.nearClipPlane; }
    void SetNearClipPlane(float distance) { _lens.nearClipPlane = distance; }
    float farClipPlane() const { return _lens.farClipPlane; }
    void SetFarClipPlane(float distance) { _lens.farClipPlane = distance; }
    // That of the viewport, unless one was set.
    float aspect() const;
    void SetAspect(float aspect) { _lens.aspect = aspect; }
    void ResetAspect() { _lens.aspect = 0; }

    float depth() const { return _depth; }
    void SetDepth(float depth);
    CameraClearFlags clearFlags() const { return _clearFlags; }
    void SetClearFlags(CameraClearFlags flags) { _clearFlags = flags; }
    Color backgroundColor() const { return _backgroundColor; }
    void SetBackgroundColor(Color color) { _backgroundColor = color; }
    int cullingMask() const { return _cullingMask; }
    void SetCullingMask(int mask) { _cullingMask = mask; }
    // Whether the shapes of `Gizmos` are drawn over this camera's picture.
    bool drawGizmos() const { return _drawGizmos; }
    void SetDrawGizmos(bool draw) { _drawGizmos = draw; }

    // The viewport as fractions of the target, and in its pixels.
    Rect rect() const { return _rect; }
    void SetRect(Rect rect) { _rect = rect; }
    Rect pixelRect() const;
    int pixelWidth() const { return static_cast<int>(pixelRect().width); }
    int pixelHeight() const { return static_cast<int>(pixelRect().height); }
    // Null is the screen.
    std::shared_ptr<RenderTexture> targetTexture() const;
    void SetTargetTexture(std::shared_ptr<RenderTexture> target) { _targetTexture = std::move(target); }

    Matrix4x4 worldToCameraMatrix() const;
    Matrix4x4 projectionMatrix() const;

    Vector3 WorldToViewportPoint(Vector3 point) const;
    Vector3 ViewportToWorldPoint(Vector3 point) const;
    Vector3 ScreenToViewportPoint(Vector3 point) const;
    Vector3 ViewportToScreenPoint(Vector3 point) const;
    Vector3 WorldToScreenPoint(Vector3 point) const { return ViewportToScreenPoint(WorldToViewportPoint(point)); }
    Vector3 ScreenToWorldPoint(Vector3 point) const { return ViewportToWorldPoint(ScreenToViewportPoint(point)); }
    // From the near plane; the point's z does not count.
    Ray ViewportPointToRay(Vector3 point) const;
    Ray ScreenPointToRay(Vector3 point) const { return ViewportPointToRay(ScreenToViewportPoint(point)); }

    // Every setting, and the pose.
    void CopyFrom(const Camera& other);
    // Renders now, enabled or not. Throws when this camera is already rendering.
    void Render() { RenderWithShader(nullptr); }
    void RenderWithShader(std::shared_ptr<Shader> replacement);

    static void Describe(Type<Camera>& type);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Lens {
        bool orthographic = false;
        float orthographicSize = 5;
        float fieldOfView = 60;
        float nearClipPlane = 0.3f;
        float farClipPlane = 1000;
        float aspect = 0;
    };

    // Half the width and height of the view at that distance.
    Vector2 HalfViewAt(float distance) const;

    Lens _lens;
    float _depth = 0;
    CameraClearFlags _clearFlags = CameraClearFlags::Skybox;
    Color _backgroundColor = {0.19f, 0.3f, 0.47f, 0};
    int _cullingMask = -1;
    bool _drawGizmos = false;
    Rect _rect = {0, 0, 1, 1};
    std::shared_ptr<RenderTexture> _targetTexture;
    std::unique_ptr<CameraRenderer> _renderer;
    Census<Camera> _enabled;
};

}  // namespace kavrix
