// What widgets and windows do with the parts of their layouts. A layout may leave a part out: for an empty or destroyed
// handle these do nothing.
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

// A shown copy of a template, as the last child of `parent`.
GameObject& ShowCopy(const GameObject& pattern, GameObject& parent);

// For an object with a canvas group: an open one is opaque and takes touches, a closed one is clear and lets them pass.
void OpenGroup(Handle<GameObject> object, bool open);
bool IsGroupOpen(Handle<GameObject> object);

}  // namespace kavrix
