// For the parts that a layout may leave out: each of these does nothing for an empty or destroyed reference.
#pragma once

#include "engine/canvas/text.h"

namespace kavrix {

inline void ShowPart(Handle<GameObject> object, bool show) {
    if (object) object->SetActive(show);
}

// Shows or hides the component's object.
template <std::derived_from<Component> T>
void ShowPart(Handle<T> component, bool show) {
    if (component) component->gameObject().SetActive(show);
}

inline bool IsPartShown(Handle<GameObject> object) { return object && object->activeSelf(); }

inline void SetPartText(Handle<Text> label, std::string text) {
    if (label) label->SetText(std::move(text));
}

template <std::derived_from<Graphic> T>
void SetPartColor(Handle<T> graphic, Color color) {
    if (graphic) graphic->SetColor(color);
}

}  // namespace kavrix
