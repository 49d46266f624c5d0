// Turns Input into UI events, in FramePhase::UiEvents, and keeps the selection. It is a component of the scene: while
// none is enabled no event is sent, and the presses that were under way end without a click.
#pragma once

#include "engine/canvas/events/event_data.h"
#include "engine/scene/behaviour.h"

namespace kavrix {

class EventSystem : public Behaviour {
public:
    // The one that has been enabled the longest; false when there is none.
    static Handle<EventSystem> current();

    // How far a pointer must move from its press before that is a drag.
    int pixelDragThreshold = 10;

    Handle<GameObject> currentSelectedGameObject() const { return _selected; }
    // Sends the deselect and the select. A call from one of their handlers takes effect when they are done.
    void SetSelectedGameObject(Handle<GameObject> selected);

    // The hits of all ray casters at a screen point, the front-most first; none where the immediate-mode GUI covers the
    // screen (Input::IsCovered), nor where no camera drew (Input::IsDrawn).
    static std::vector<RaycastResult> RaycastAll(Vector2 position);
    // The front-most hit; not valid when there is none.
    static RaycastResult Raycast(Vector2 position);

    // For the touch of that finger id; for -1, the mouse or any finger. A pointer where the immediate-mode GUI covers
    // the screen is over the UI too.
    bool IsPointerOverGameObject(int pointerId = -1) const;

    static void Describe(Type<EventSystem>& type);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Handle<GameObject> _selected;
    std::optional<Handle<GameObject>> _nextSelected;
    bool _selecting = false;
};

}  // namespace kavrix
