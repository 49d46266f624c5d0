/*
 * Each frame the disc is first moved and then sized, and the GUI pass prints the radius where the
 * disc appears on screen. Its place comes from the parent or, in mouse mode, from the scripts'
 * PlayerObject. `drawRadius` links the wheel, the scale and the label.
 */
#include "presentation/skills/performance_draw_sphere.h"

#include "app/lua/util.h"
#include "engine/base/format.h"
#include "engine/device/input.h"
#include "engine/device/screen.h"
#include "engine/gui/gui.h"
#include "engine/reflect/type.h"
#include "engine/render/camera.h"

namespace kavrix {

void PerformanceDrawSphere::Update() {
    UpdatePosition();
    UpdateSize();
}

void PerformanceDrawSphere::UpdatePosition() {
    if (!isTraceMouse) return transform().SetLocalPosition(Vector3::zero());
    const Results ground = Util::CallMethod("PlayerObject", "GetPerformanceDrawSpherePos", Input::mousePosition());
    // Nil leaves the disc at its last place.
    if (!ground[0].IsNil()) transform().SetPosition(ground[0].As<Vector3>());
}

void PerformanceDrawSphere::UpdateSize() {
    const float wheel = Input::GetKey(KeyCode::LeftShift) ? Input::GetAxis("Mouse ScrollWheel") : 0;
    // A frame with wheel movement changes the radius by 1 whatever the axis reads: 7 with -0.3
    // gives 6, while 5 stays 5.
    if (wheel != 0) drawRadius = std::max(kSmallestRadius, drawRadius + Mathf::Sign(wheel));
    // The scale is a diameter: radius 5 gives 10.
    transform().SetLocalScale({2 * drawRadius, 1, 2 * drawRadius});
}

void PerformanceDrawSphere::OnGUI() {
    const Camera* camera = Camera::main();
    if (!camera) return;
    constexpr float kClearOfTheMouse = 20;
    const Vector3 point = camera->WorldToScreenPoint(transform().position());
    // Screen points count upwards from the bottom, the GUI downwards from the top: on a screen
    // 1080 high, y 1000 becomes 80.
    const Vector2 corner{point.x + (isTraceMouse ? kClearOfTheMouse : 0),
                         static_cast<float>(Screen::height()) - point.y};
    Gui::Label(ToText(drawRadius), {.at = corner, .width = 100, .height = 20});
}

void PerformanceDrawSphere::Describe(Type<PerformanceDrawSphere>& type) {
    type.Extends<Behaviour>()
        .Field("drawRadius", &PerformanceDrawSphere::drawRadius, Stored)
        .Field("isTraceMouse", &PerformanceDrawSphere::isTraceMouse, Stored | Script);
}

}  // namespace kavrix
