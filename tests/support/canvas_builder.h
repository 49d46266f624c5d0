// Short ways to put graphics on a canvas, for tests and benchmarks.
#pragma once

#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"

namespace kavrix::test {

// An overlay that covers the screen, one pixel to a unit.
inline Canvas& MakeCanvas() {
    auto& canvas = GameObject::Create("Canvas").AddComponent<Canvas>();
    canvas.FitToScreen();
    return canvas;
}

// A new child with a T; `area` counts from the parent's bottom left corner.
template <class T>
T& Put(const Component& parent, Rect area) {
    GameObject& object = GameObject::Create("Part", &parent.transform());
    object.UseTransform<RectTransform>().Place({}, {}, area.center(), area.size());
    return object.GetOrAddComponent<T>();
}

template <class T = Image>
T& PutImage(const Component& parent, Rect area, Color color = Color::white(),
            std::shared_ptr<Sprite> sprite = nullptr) {
    T& image = Put<T>(parent, area);
    image.SetColor(color);
    image.SetSprite(std::move(sprite));
    return image;
}

template <class T = Text>
T& PutText(const Component& parent, Rect area, std::string text, int fontSize = 20) {
    T& label = Put<T>(parent, area);
    label.SetText(std::move(text));
    label.SetFontSize(fontSize);
    return label;
}

// A square, unfiltered sprite whose pixels `paint(x, y)` gives.
template <class Paint>
std::shared_ptr<Sprite> PaintSprite(int side, Paint paint, float border = 0) {
    auto texture = std::make_shared<Texture2D>(side, side);
    for (int i = 0; i < side * side; ++i) texture->SetPixel(i % side, i / side, paint(i % side, i / side));
    texture->SetFilterMode(FilterMode::Point);
    const auto size = static_cast<float>(side);
    return std::make_shared<Sprite>(texture, Rect{0, 0, size, size}, Vector2{0.5f, 0.5f}, 100, Vector4::one() * border);
}

}  // namespace kavrix::test
