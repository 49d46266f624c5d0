/*
 * Turns an orbit, a distance and a rotation about a point above the target, into the camera's pose
 * at each step. `ResetCameraTransform` sets the orbit and the preset that zooming, turning and
 * auto-follow rely on; until it is called, the preset is all zeros. Between steps the player's
 * input changes the orbit, and the step then applies auto-follow, auto-rotate, the ground check
 * and the shake, in that order. A fixed view bypasses the orbit but not the shake.
 */
#include "world/camera/third_person_camera.h"

#include "core/vq_debug.h"
#include "engine/physics/physics.h"
#include "engine/reflect/type.h"
#include "engine/render/camera.h"
#include "world/ground_layer.h"

namespace kavrix {
namespace {

// How far one step of auto-follow moves.
constexpr float kCameraAdjustDist = 1;
// In degrees. Neither step is scaled by time, so the speed of auto-follow depends on how often the
// camera is stepped.
constexpr float kCameraAdjustRotate = 0.5f;

constexpr float kUnlockedMin = 1, kUnlockedMax = 999999;
constexpr float kFarZoom = 0, kNearZoom = 1;

// Corrects by one turn at most, so the input must lie within -360 to 720: -10 gives 350 and 370
// gives 10.
float WrapOnce(float angle) { return angle > 360 ? angle - 360 : angle < 0 ? angle + 360 : angle; }

// One step the short way round.
float GetNextAngle(float fTargetAngle, float fCurAngle, float fStep) {
    const float difference = fTargetAngle - fCurAngle;
    // Landing on the target here keeps the angle from swinging to and fro around it. Otherwise,
    // from 350 to 10 the difference is -340, which wraps to 20; that is below 180, so the angle
    // rises to 350.5.
    if (std::abs(difference) <= fStep) return fTargetAngle;
    return WrapOnce(fCurAngle + (WrapOnce(difference) < 180 ? fStep : -fStep));
}

}  // namespace

void ThirdPersonCamera::V_Start() {
    if (!cachedCamera) return;
    cachedCamera->SetFieldOfView(DEFAULT_FOV);
    cachedCamera->SetNearClipPlane(1);
    cachedCamera->SetFarClipPlane(4000);
}

void ThirdPersonCamera::ResetCameraTransform(Quaternion targetRotation, float distance, int iCameraMode) {
    // Columns follow the fields of `Preset`, and rows follow `Mode` from kMap on, because the mode
    // is the index. kGiven has no row.
    static constexpr Preset kPresets[] = {
        {80, 60, 135, 20, 1, 320},     // kMap
        {95, 60, 125, 34, 20, 320},    // kInstance
        {70, 70, 115, 16, 16, 19.5f},  // kArena
    };
    const Vector3 target = targetRotation.eulerAngles();
    _CameraMode = iCameraMode >= kMap && iCameraMode <= kGiven ? iCameraMode : kMap;
    const bool given = _CameraMode == kGiven;
    // For kGiven the equal distance limits hold the zoom at `distance` unless it is unlocked, and
    // the equal pitch limits leave no pitch between them to forbid.
    _preset = given ? Preset{distance, distance, distance, target.x, target.x, target.x} : kPresets[_CameraMode - kMap];
    _cameraTargetDistance = _preset.distance;
    // The half turn puts the camera behind the target: a target yaw of 90 gives -90, the same as
    // 270. kGiven negates the target's yaw first.
    _cameraTargetRotation = Quaternion::Euler(_preset.pitch(), (given ? -target.y : target.y) - 180, 0);
}

void ThirdPersonCamera::V_FixedUpdate(float fTime, Vector3 pos, const Transform* targetTransform) {
    if (!targetTransform) return ApplyCamera(pos, Quaternion::identity());
    ApplyCamera(targetTransform->position(), targetTransform->rotation());
    ProcessShake(fTime);
}

void ThirdPersonCamera::ApplyCamera(Vector3 dummyTargetPos, Quaternion dummyTargetRotate) {
    if (_isCameraFixedView) return ApplyFixedView();
    // Set at each step, so the normal field of view returns once a fixed view ends.
    SetFieldOfView(DEFAULT_FOV);

    // Auto-rotate overrules the turn of auto-follow, but not its pull on the distance.
    const Quaternion before = _cameraTargetRotation;
    CheckFixCamera(dummyTargetRotate);
    if (_AutoRotate) _cameraTargetRotation = Quaternion::Euler(before.eulerAngles() + _RotateSpeed);

    const Vector3 lookTarget = dummyTargetPos + CameraTargetOffset;
    // With pitch 340 and distance 80, the camera is about 27 units above the look target and 75
    // away from it horizontally.
    _resultCameraPos = lookTarget + (_cameraTargetRotation * Vector3::forward()).normalized() * _cameraTargetDistance;
    if (const auto ground = Physics::Linecast(lookTarget, _resultCameraPos, GroundLayerMask())) {
        _resultCameraPos = ground->point + Vector3::up();
    }
    // Computed after the ground check, so that a camera moved by it still faces the look target.
    _resultCameraRot = Quaternion::LookRotation(lookTarget - _resultCameraPos);
}

void ThirdPersonCamera::ApplyFixedView() {
    // The result still holds the pose loaded from the camera, so returning here leaves the view in
    // place.
    if (_CameraFixedViewZoom != kFarZoom && _CameraFixedViewZoom != kNearZoom) return;
    const FixedView& view = _CameraFixedViewZoom == kFarZoom ? _farView : _nearView;
    _resultCameraPos = view.position;
    _resultCameraRot = view.rotation;
    SetFieldOfView(view.fieldOfView);
}

void ThirdPersonCamera::SetFieldOfView(float degrees) const {
    if (cachedCamera) cachedCamera->SetFieldOfView(degrees);
}

void ThirdPersonCamera::CheckFixCamera(Quaternion TargetRotate) {
    // Vehicle mode keeps the distance and angles that the player chose, and kGiven those of the
    // caller.
    if (!bFixCamera || bVehicleMode || _CameraMode == kGiven) return;
    _cameraTargetDistance = Mathf::MoveTowards(_cameraTargetDistance, _preset.distance, kCameraAdjustDist);
    const Vector3 angles = _cameraTargetRotation.eulerAngles();
    const float behind = WrapOnce(TargetRotate.eulerAngles().y - 180);
    _cameraTargetRotation = Quaternion::Euler(GetNextAngle(_preset.pitch(), angles.x, kCameraAdjustRotate),
                                              GetNextAngle(behind, angles.y, kCameraAdjustRotate), angles.z);
}

void ThirdPersonCamera::CameraRotator(Vector3 eulerAngles) {
    if (_isCameraFixedView) return;
    const Vector3 angles = _cameraTargetRotation.eulerAngles();
    float pitch = WrapOnce(angles.x + eulerAngles.x);
    // Input without pitch passes, so turning sideways never shifts the pitch. In kMap, 340 plus 30
    // wraps to 10, inside 1 to 320, and stops at 1; 340 minus 30 gives 310 and stops at 320.
    if (eulerAngles.x != 0 && pitch > _preset.forbiddenMin && pitch < _preset.forbiddenMax) {
        pitch = eulerAngles.x > 0 ? _preset.forbiddenMin : _preset.forbiddenMax;
    }
    _cameraTargetRotation = Quaternion::Euler(pitch, angles.y + eulerAngles.y, angles.z);
}

void ThirdPersonCamera::CameraZoom(float zoomValue) {
    if (_isCameraFixedView) {
        if (zoomValue != 0) _CameraFixedViewZoom = zoomValue > 0 ? kFarZoom : kNearZoom;
        return;
    }
    const float wanted = _cameraTargetDistance + zoomValue;
    // The limits apply on each call, so after locking again the next zoom, even by 0, brings the
    // distance back into the preset's range.
    _cameraTargetDistance = _unlockCameraDistance ? Mathf::Clamp(wanted, kUnlockedMin, kUnlockedMax)
                                                  : Mathf::Clamp(wanted, _preset.distanceMin, _preset.distanceMax);
}

void ThirdPersonCamera::SetCameraFixedView(bool enable, Vector3 farPos, Vector3 nearPos, Quaternion farRot,
                                           Quaternion nearRot, float farFOV, float nearFOV, float zoom) {
    _isCameraFixedView = enable;
    // The orbit was not touched during the fixed view, so the camera resumes from it.
    if (!enable) return;
    _farView = {farPos, farRot, farFOV};
    _nearView = {nearPos, nearRot, nearFOV};
    _CameraFixedViewZoom = zoom;
}

void ThirdPersonCamera::SetVehicleMode(bool enable) {
    // Done only on entry, so that enabling the mode again does not undo the player's zoom. After
    // leaving, auto-follow, if on, takes the distance back by 1 a step: 55 steps from 135 to 80 in
    // kMap.
    if (enable && !bVehicleMode) _cameraTargetDistance = _preset.distanceMax;
    bVehicleMode = enable;
}

void ThirdPersonCamera::ShowCameraDistance() const {
    VQDebug::LogFormat("ThirdPersonCamera:ShowCameraDistance {0}", _cameraTargetDistance);
}

void ThirdPersonCamera::ShowCameraInfo() const {
    // The angle is that of the view, not of the orbit: with no ground in the way, an orbit pitch
    // of 340 shows as 20.
    VQDebug::LogFormat("鏡頭距離: {0} 鏡頭角度: {1} ", _cameraTargetDistance, _resultCameraRot.eulerAngles().x);
}

void ThirdPersonCamera::Describe(Type<ThirdPersonCamera>& type) {
    using Self = ThirdPersonCamera;
    type.Extends<CameraControl>()
        .Constructor<>()
        .Field("bFixCamera", &Self::bFixCamera, Script)
        .Method("ResetCameraTransform", &Self::ResetCameraTransform)
        .Method("CameraRotator", &Self::CameraRotator)
        .Method("CameraZoom", &Self::CameraZoom)
        .Method("SwitchUnlockCameraDistance", &Self::SwitchUnlockCameraDistance)
        .Method("SetCameraFixedView", &Self::SetCameraFixedView)
        .Method("SetVehicleMode", &Self::SetVehicleMode)
        .Method("ShowCameraDistance", &Self::ShowCameraDistance)
        .Method("ShowCameraInfo", &Self::ShowCameraInfo);
}

}  // namespace kavrix
