// The sequence events that show, hide and move things, and the components that list those things.
#pragma once

#include "engine/sequencer/sequence_event.h"

namespace kavrix {

using GameObjects = std::vector<Handle<GameObject>>;

struct uSeqCamera_TA : Component {
    static void Describe(Type<uSeqCamera_TA>& type);
    GameObjects goCameras;
};

struct uSeqObjects_TA : Component {
    static void Describe(Type<uSeqObjects_TA>& type);
    GameObjects goHideObjects;
};

class USHideObjects_TA : public SequenceEvent {
public:
    static void Describe(Type<USHideObjects_TA>& type);
    GameObjects goHideObjects;

private:
    void FireEvent() override;
};

class USShowObjects_TA : public SequenceEvent {
public:
    static void Describe(Type<USShowObjects_TA>& type);
    GameObjects goShowObjects;

private:
    void FireEvent() override;
};

// Leaves one camera of those that `goUSeqVar` lists active.
class USSwitchCamera_TA : public SequenceEvent {
public:
    static void Describe(Type<USSwitchCamera_TA>& type);
    Handle<GameObject> goUSeqVar;
    Handle<GameObject> goActiveCamera;

private:
    void FireEvent() override;
};

// Hangs the affected object on another parent, until the sequence is stopped or rewound.
class USAttachToParentEvent_TA : public SequenceEvent {
public:
    static void Describe(Type<USAttachToParentEvent_TA>& type);
    Handle<Transform> parentObject;
    Vector3 newPosition;
    Vector3 newRotation;

private:
    void FireEvent() override;
    void StopEvent() override { UndoEvent(); }
    void UndoEvent() override;

    std::optional<Handle<Transform>> originalParent;
};

}  // namespace kavrix
