/*
 * Builds a canvas with a plate and a label for each notice and sizes both to the text. Show first
 * removes the previous notice and notes the end time; the frame hook compares the clock with it
 * and destroys the canvas root once it is reached. _root doubles as the sign that a notice is
 * showing.
 */
#include "desktop/services/toast.h"

#include "engine/base/clock.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_scaler.h"
#include "engine/canvas/image.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/text.h"
#include "engine/scene/game_object.h"

namespace kavrix {
namespace {

// In units of a 1280 x 720 screen.
constexpr float kWidestText = 900;
constexpr float kHeightAboveBottom = 120;
constexpr Vector2 kPadding{56, 28};
constexpr int kFontSize = 26;
constexpr int kTopmostOrder = 32767;

template <class Part>
Part& AddPart(GameObject& root, const char* name) {
    auto& part = GameObject::Create(name, &root.transform()).AddComponent<Part>();
    part.SetRaycastTarget(false);
    return part;
}

void Place(const Graphic& part, Vector2 size) {
    RectTransform::Of(part.gameObject())->Place({0.5f, 0}, {0.5f, 0}, {0, kHeightAboveBottom}, size);
}

}  // namespace

void Toast::Show(const std::string& text, double seconds) {
    Hide();
    GameObject& root = GameObject::Create("Toast");
    DontDestroyOnLoad(root);
    _root = root;
    _end = Clock::Current().Seconds() + seconds;
    auto& canvas = root.AddComponent<Canvas>();
    canvas.SetSortingOrder(kTopmostOrder);
    canvas.SetAboveGui(true);  // a developer's panel must not hide it
    root.AddComponent<CanvasScaler>().SetUiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);

    auto& plate = AddPart<Image>(root, "Plate");
    plate.SetColor({0.12f, 0.12f, 0.14f, 0.9f});
    auto& label = AddPart<Text>(root, "Label");
    // Tags in the text are shown as they are written.
    label.SetSupportRichText(false);
    label.SetFontSize(kFontSize);
    label.SetColor({1, 1, 1, 1});
    label.SetAlignment(TextAnchor::MiddleCenter);
    label.SetVerticalOverflow(VerticalWrapMode::Overflow);
    label.SetText(text);

    // A text 400 wide gets 401, which leaves room for rounding; one of 1200 is held to 900 and has
    // to wrap.
    const float width = std::min(label.preferredWidth() + 1, kWidestText);
    Place(label, {width, 0});
    // The label needs its width before its height is asked for, as the height depends on the
    // wrapping. A label of 401 by 30 gives a plate of 457 by 58.
    Place(plate, Vector2{width, label.preferredHeight()} + kPadding);
}

void Toast::Hide() { DestroyImmediate(std::exchange(_root, nullptr)); }

void Toast::HideWhenDue() {
    if (_root && Clock::Current().Seconds() >= _end) Hide();
}

}  // namespace kavrix
