// Picks a placed object of the AR scene with a single touch, and lets go of it with a touch on anything else.
#pragma once

#include "engine/device/ar_session.h"
#include "world/ar/ar_behaviour.h"

namespace kavrix {

class Camera;

class ARTouchController : public ArBehaviour {
public:
    // What outlasts the AR scene.
    struct Shared {
        Handle<ARTouchController> instance;
        bool IsARObjectPicked = false;
    };
    static Shared& shared() { return PerRun<Shared>(); }
    static ARTouchController& Instance() { return FindOrCreate(shared().instance, "ARTouchController"); }

    // For diagnosis: when a surface is under the point, logs where the placed objects are.
    static bool HitTestWithResultType(Vector2 viewportPoint, ArSurface surface);

    static void Describe(Type<ARTouchController>& type);

    Handle<Camera> ARCamera;
    Handle<GameObject> PickedObject;  // the parent of the collider that was touched
    // Stored with the scene; nothing here reads them.
    float ScaleEnlarge = 1.05f, ScaleMinify = 0.95f;
    float MinScaleSize = 100, MaxScaleSize = 750;
    float perspectiveZoomSpeed = 0.5f, orthoZoomSpeed = 0.5f;

private:
    void Update() override;
    void PickAt(Vector2 screenPoint);
};

}  // namespace kavrix
