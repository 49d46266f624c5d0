// Runs the AR view: starts and pauses the session, switches the interface, poses the pool of placed objects and the
// camera rig, and turns the session's events into calls of its slots. From its first frame it lasts for the run.
#pragma once

#include <optional>

#include "engine/device/ar_session.h"
#include "world/ar/ar_behaviour.h"

namespace kavrix {

class VQARKitHelper : public ArBehaviour {
public:
    using Message = std::optional<std::string>;
    using ARCameraDelegate = std::function<void(const Message& message)>;
    using ARPlaceOnFocusDelegate = std::function<void(Transform* trans)>;

    // An empty slot does nothing.
    struct Slots {
        ARCameraDelegate OnSessionFailed, OnSessionInterruptedEvent, OnSessioninterruptionEndedEvent;
        ARCameraDelegate OnSessionTrackingChanged;  // the session raises one of the next three in its place
        ARCameraDelegate OnARTrackingStateNotAvailable, OnARTrackingStateLimited, OnARTrackingStateNormal;
        ARCameraDelegate OnFrameUpdated;
        ARPlaceOnFocusDelegate UpdatePickedObjects, PlaceObjects;
    };
    static Slots& slots() { return PerRun<Slots>(); }
    static VQARKitHelper& Instance();

    bool IsSupportedArKit() const { return _supportedARKit; }
    // The same, logged.
    bool CheckSupportedArKit() const;

    // The session; without support, nothing starts.
    void EnableAR();
    void DisableAR();
    // The interface, with or without support.
    void EnableARforLua();
    void DisableARForLua();
    void SetDebugMode(bool enable) { _enableDebugMode = enable; }

    // These take effect with UpdateARPool.
    void SetPositionForARObjectPool(Vector3 position);
    void SetScaleForARObjectPool(Vector3 globleScale);
    void SetRotateForARObjectPool(Vector3 rotate);
    bool NeedUpdatePool() const { return _updatePool; }
    void UpdateARPool();

    // Empty until EnableAR has found them.
    Handle<Transform> GetARPool() const { return ARPool; }
    Handle<GameObject> GetARPreviewPool() const { return ARPreviewPool; }
    Handle<Transform> GetARCameraTransform() const { return ARCameraTransForm; }

    // Of the game's world to the real one. The rig grows about the placed objects, so that they stay where they are.
    float Scale() const { return m_Scale; }
    void SetScale(float scale);
    // The mean of the placed objects' positions; zero without any.
    Vector3 CenterInARPool() const;
    static bool IsDebugPlaneExist();

    void DoUpdatePickedObjects(Transform* focusedPlace) const;
    void DoPlaceObjects(Transform* focusedPlace) const;

    static void Describe(Type<VQARKitHelper>& type);

    Handle<Transform> ARBase;  // the root of the AR scene's objects, if the scene names one

private:
    void Awake() override;
    void Start() override;
    void Update() override;

    void InitARKit();
    void SessionTrackingChanged(const ArFrame& frame);
    void FindSceneObjects();
    void ShowBase(bool active) const;
    Routine LoadObjectsAfterARCameraInit();
    void UpdateScale() const;

    bool _supportedARKit = false;
    bool _updatePool = false;
    bool _enableDebugMode = false;
    float m_Scale = 1;
    Handle<Transform> ARPool;
    Handle<GameObject> ARPreviewPool;
    Handle<GameObject> ARKitCamera;
    Handle<Transform> ARCameraTransForm;
};

}  // namespace kavrix
