// The camera that follows the player from behind and above, and keeps out of the ground. Its orbit is a distance and a
// rotation whose forward axis points from the look target to the camera, so a pitch of 340 is 20 degrees above.
#pragma once

#include "world/camera/camera_control.h"

namespace kavrix {

class ThirdPersonCamera : public CameraControl {
public:
    static constexpr float DEFAULT_FOV = 60;
    // kGiven takes its distance and pitch from the caller. Any other number means kMap.
    enum Mode { kMap = 1, kInstance, kArena, kGiven };

    void V_Start() override;
    void ResetCameraTransform(Quaternion targetRotation, float distance, int iCameraMode);

    // The player's input: degrees of pitch and yaw, and units of distance. A fixed view cannot turn, and zooms by
    // changing between its far and near form.
    void CameraRotator(Vector3 eulerAngles);
    void CameraZoom(float zoomValue);

    void SwitchUnlockCameraDistance() { _unlockCameraDistance = !_unlockCameraDistance; }
    // `zoom` is 0 for the far view and 1 for the near one; any other value leaves the camera where it is.
    void SetCameraFixedView(bool enable, Vector3 farPos, Vector3 nearPos, Quaternion farRot, Quaternion nearRot,
                            float farFOV, float nearFOV, float zoom);
    void SetVehicleMode(bool enable);

    void ShowCameraDistance() const;
    void ShowCameraInfo() const;

    static void Describe(Type<ThirdPersonCamera>& type);

    // Whether each step pulls the orbit back toward the mode's own, behind the target.
    bool bFixCamera = false;

private:
    static constexpr Vector3 CameraTargetOffset{0, 16, 0};

    struct Preset {
        float distance = 0, distanceMin = 0, distanceMax = 0;
        float elevation = 0;                       // degrees above the target's horizon
        float forbiddenMin = 0, forbiddenMax = 0;  // the player cannot turn to a pitch between these

        float pitch() const { return 360 - elevation; }
    };

    struct FixedView {
        Vector3 position;
        Quaternion rotation;
        float fieldOfView = DEFAULT_FOV;
    };

    void V_FixedUpdate(float fTime, Vector3 pos, const Transform* targetTransform) override;
    void ApplyCamera(Vector3 dummyTargetPos, Quaternion dummyTargetRotate);
    void ApplyFixedView();
    void CheckFixCamera(Quaternion TargetRotate);
    void SetFieldOfView(float degrees) const;

    int _CameraMode = kMap;
    Preset _preset;
    float _cameraTargetDistance = 0;
    Quaternion _cameraTargetRotation;
    bool _unlockCameraDistance = false;
    bool bVehicleMode = false;

    bool _isCameraFixedView = false;
    FixedView _farView, _nearView;
    float _CameraFixedViewZoom = 0;
};

}  // namespace kavrix
