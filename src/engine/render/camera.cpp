/*
 * Turns a camera's lens, viewport and pose into matrices and point conversions, and finds the
 * enabled cameras. The conversions meet in viewport space: HalfViewAt() relates it to the world
 * and pixelRect() to the pixels of the target. Matrices and rectangles are worked out anew on each
 * call, so they follow the transform and the target's size at once. Enabling joins the census that
 * main() and ListEnabled() read, while drawing is handed to the CameraRenderer, which reads the
 * camera back through its getters.
 */
#include "engine/render/camera.h"

#include <algorithm>

#include "engine/device/screen.h"
#include "engine/reflect/type.h"
#include "engine/render/camera_renderer.h"
#include "engine/render/living.h"
#include "engine/render/render_loop.h"
#include "engine/render/render_texture.h"
#include "engine/render/shader.h"

namespace kavrix {
namespace {

constexpr float kNearestPerspectivePlane = 0.001f;
constexpr Use kBoth = Script | Stored;

}  // namespace

Camera::Camera() : _renderer(std::make_unique<CameraRenderer>(*this)) {}
// Defaulted here and not in the header, where CameraRenderer is incomplete and the unique_ptr
// could not delete it.
Camera::~Camera() = default;

void Camera::OnEnable() {
    RenderLoop::Start();
    _enabled.Join(*this);
}

void Camera::OnDisable() { _enabled.Leave(); }

Camera* Camera::main() {
    Camera* first = nullptr;
    for (Camera* camera : Census<Camera>::All()) {
        if (!camera->gameObject().CompareTag("MainCamera")) continue;
        // The census has no stable order, since leaving it moves the last entry into the gap. The
        // greatest instance ID therefore decides: of -20 and -8, the camera with -8 is returned.
        if (!first || camera->GetInstanceID() > first->GetInstanceID()) first = camera;
    }
    return first;
}

Camera* Camera::current() { return CameraRenderer::current(); }

void Camera::ListEnabled(std::vector<Camera*>& cameras) {
    cameras = Census<Camera>::All();
    // Cameras of equal depth are ordered by falling instance ID, the same preference as in main(),
    // so the drawing order does not depend on the census.
    std::ranges::sort(cameras, {}, [](const Camera* each) { return std::pair(each->_depth, -each->GetInstanceID()); });
}

std::vector<Camera*> Camera::allCameras() {
    std::vector<Camera*> cameras;
    ListEnabled(cameras);
    return cameras;
}

// A NaN compares false with everything and would break the strict order that the sort in
// ListEnabled() relies on.
void Camera::SetDepth(float depth) { _depth = std::isnan(depth) ? 0 : depth; }

std::shared_ptr<RenderTexture> Camera::targetTexture() const {
    return Living(_targetTexture) ? _targetTexture : nullptr;
}

// Scales the fractions to the target's size and cuts off what lies outside. On an 800 by 600
// target, the rect {0.5, 0, 0.75, 1} scales to x 400 and width 600, and the cut leaves a width of
// 400. A target that is no longer living counts as the screen.
Rect Camera::pixelRect() const {
    const RenderTexture* target = Living(_targetTexture);
    const PixelRect whole{0, 0, target ? target->width() : Screen::width(),
                          target ? target->height() : Screen::height()};
    const Rect scaled{_rect.x * whole.width, _rect.y * whole.height, _rect.width * whole.width,
                      _rect.height * whole.height};
    const PixelRect pixels = PixelRect::From(scaled).Intersection(whole);
    return {static_cast<float>(pixels.x), static_cast<float>(pixels.y), static_cast<float>(pixels.width),
            static_cast<float>(pixels.height)};
}

float Camera::aspect() const {
    if (_lens.aspect > 0) return _lens.aspect;
    const Rect pixels = pixelRect();
    // An empty viewport yields 1, which avoids a division by zero here and keeps HalfViewAt()
    // finite.
    return pixels.width > 0 && pixels.height > 0 ? pixels.width / pixels.height : 1;
}

// For a perspective lens the view grows with distance: 60 degrees at distance 10 give a half
// height of 10 * tan(30°), about 5.77. An orthographic lens ignores the distance. A negative
// distance gives negative halves.
Vector2 Camera::HalfViewAt(float distance) const {
    const float height =
        _lens.orthographic ? _lens.orthographicSize : distance * std::tan(_lens.fieldOfView * Mathf::Deg2Rad / 2);
    return {height * aspect(), height};
}

// The object's scale does not count.
Matrix4x4 Camera::worldToCameraMatrix() const {
    const Quaternion back = Quaternion::Inverse(transform().rotation());
    // TRS applies the inverse pose, and the scale then flips z, because OpenGL's view space looks
    // along -z. With an unturned camera at z = -10, the world origin first lands at z = 10 and
    // then at -10.
    return Matrix4x4::Scale({1, 1, -1}) * Matrix4x4::TRS(back * -transform().position(), back, Vector3::one());
}

Matrix4x4 Camera::projectionMatrix() const {
    if (!_lens.orthographic) {
        // A perspective projection breaks down with a near plane at or below 0, so it is raised
        // here. The orthographic branch takes the plane as set, even a negative one.
        const float nearest = std::max(_lens.nearClipPlane, kNearestPerspectivePlane);
        return Matrix4x4::Perspective(_lens.fieldOfView, aspect(), nearest, _lens.farClipPlane);
    }
    const Vector2 half = HalfViewAt(0);
    return Matrix4x4::Ortho(-half.x, half.x, -half.y, half.y, _lens.nearClipPlane, _lens.farClipPlane);
}

Vector3 Camera::WorldToViewportPoint(Vector3 point) const {
    const Vector3 local = Quaternion::Inverse(transform().rotation()) * (point - transform().position());
    const Vector2 half = HalfViewAt(local.z);
    // In perspective the view shrinks to a point at the camera's own plane, and the divisions
    // below would fail.
    if (half.y == 0) return {0, 0, local.z};
    // With a half height of 5, a local y of 2.5 becomes 2.5 / 5 / 2 + 0.5 = 0.75.
    // ViewportToWorldPoint() undoes this: (0.75 * 2 - 1) * 5 = 2.5.
    return {local.x / half.x / 2 + 0.5f, local.y / half.y / 2 + 0.5f, local.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 point) const {
    const Vector2 half = HalfViewAt(point.z);
    const Vector3 local{(point.x * 2 - 1) * half.x, (point.y * 2 - 1) * half.y, point.z};
    return transform().position() + transform().rotation() * local;
}

Vector3 Camera::ScreenToViewportPoint(Vector3 point) const {
    const Rect pixels = pixelRect();
    // The lower bound of one pixel keeps an empty viewport from dividing by zero.
    return {(point.x - pixels.x) / std::max(pixels.width, 1.f), (point.y - pixels.y) / std::max(pixels.height, 1.f),
            point.z};
}

Vector3 Camera::ViewportToScreenPoint(Vector3 point) const {
    const Rect pixels = pixelRect();
    return {pixels.x + point.x * pixels.width, pixels.y + point.y * pixels.height, point.z};
}

Ray Camera::ViewportPointToRay(Vector3 point) const {
    // At distance 1 the half view is the slope of the outermost rays. With no spread, orthographic
    // rays all run straight ahead and differ just in their origin.
    const Vector2 spread = _lens.orthographic ? Vector2::zero() : HalfViewAt(1);
    const Vector3 direction{(point.x * 2 - 1) * spread.x, (point.y * 2 - 1) * spread.y, 1};
    return {ViewportToWorldPoint({point.x, point.y, _lens.nearClipPlane}),
            transform().rotation() * direction.normalized()};
}

void Camera::CopyFrom(const Camera& other) {
    _lens = other._lens;
    _depth = other._depth;
    _clearFlags = other._clearFlags;
    _backgroundColor = other._backgroundColor;
    _cullingMask = other._cullingMask;
    _rect = other._rect;
    // The texture is shared, not duplicated: both cameras then draw into the same one.
    _targetTexture = other._targetTexture;
    transform().SetPosition(other.transform().position());
    transform().SetRotation(other.transform().rotation());
}

void Camera::RenderWithShader(std::shared_ptr<Shader> replacement) { _renderer->Render(std::move(replacement)); }

void Camera::Describe(Type<Camera>& type) {
    type.Extends<Behaviour>()
        .StaticProperty("main", &Camera::main)
        .StaticProperty("current", &Camera::current)
        .StaticProperty("allCameras",
                        [] {
                            const auto cameras = allCameras();
                            return std::vector<Handle<Camera>>(cameras.begin(), cameras.end());
                        })
        .Property("orthographic", &Camera::orthographic, &Camera::SetOrthographic, kBoth)
        .Property("orthographicSize", &Camera::orthographicSize, &Camera::SetOrthographicSize, kBoth)
        .Property("fieldOfView", &Camera::fieldOfView, &Camera::SetFieldOfView, kBoth)
        .Property("nearClipPlane", &Camera::nearClipPlane, &Camera::SetNearClipPlane, kBoth)
        .Property("farClipPlane", &Camera::farClipPlane, &Camera::SetFarClipPlane, kBoth)
        .Property("depth", &Camera::depth, &Camera::SetDepth, kBoth)
        .Property("targetTexture", &Camera::targetTexture, &Camera::SetTargetTexture, kBoth)
        .Field("clearFlags", &Camera::_clearFlags, kBoth)
        .Field("backgroundColor", &Camera::_backgroundColor, kBoth)
        .Field("cullingMask", &Camera::_cullingMask, kBoth)
        .Field("drawGizmos", &Camera::_drawGizmos, kBoth)
        .Field("rect", &Camera::_rect, kBoth)
        .Property("aspect", &Camera::aspect, &Camera::SetAspect)
        .Property("pixelRect", &Camera::pixelRect)
        .Property("pixelWidth", &Camera::pixelWidth)
        .Property("pixelHeight", &Camera::pixelHeight)
        .Property("worldToCameraMatrix", &Camera::worldToCameraMatrix)
        .Property("projectionMatrix", &Camera::projectionMatrix);
    type.Method("ResetAspect", &Camera::ResetAspect)
        .Method("WorldToViewportPoint", &Camera::WorldToViewportPoint)
        .Method("ViewportToWorldPoint", &Camera::ViewportToWorldPoint)
        .Method("ScreenToViewportPoint", &Camera::ScreenToViewportPoint)
        .Method("ViewportToScreenPoint", &Camera::ViewportToScreenPoint)
        .Method("WorldToScreenPoint", &Camera::WorldToScreenPoint)
        .Method("ScreenToWorldPoint", &Camera::ScreenToWorldPoint)
        .Method("ViewportPointToRay", &Camera::ViewportPointToRay)
        .Method("ScreenPointToRay", &Camera::ScreenPointToRay)
        .Method("CopyFrom", &Camera::CopyFrom)
        .Method("Render", &Camera::Render)
        .Method("RenderWithShader", &Camera::RenderWithShader);
}

}  // namespace kavrix
