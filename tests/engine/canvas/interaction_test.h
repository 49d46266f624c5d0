// A 1280 x 720 overlay canvas with an event system, and somebody to touch it.
#pragma once

#include "engine/canvas/events/event_system.h"
#include "engine/canvas/rect_transform.h"
#include "support/engine_test.h"
#include "support/user.h"

namespace kavrix::test {

class InteractionTest : public EngineTest {
protected:
    static constexpr Vector2 kMiddle{640, 360};

    // Adds an object tree to the canvas and lets it settle.
    GameObject& Show(std::string_view json) {
        GameObject& object = Spawn(json, &canvas->transform());
        RunFrames();
        return object;
    }

    // By its path from an object on the canvas, given without that object's name; "" is the object itself.
    template <class T = RectTransform>
    static T& Part(const GameObject& root, std::string_view path = "") {
        return *(path.empty() ? root.GetComponent<T>() : root.transform().Find(path)->GetComponent<T>());
    }

    Handle<GameObject> canvas = Spawn(R"({"rect": {}, "components": [
        {"type": "Engine.Canvas"}, {"type": "Engine.GraphicRaycaster"}, {"type": "Engine.EventSystem"}]})");
    User user{[this] { RunFrames(); }};
};

}  // namespace kavrix::test
