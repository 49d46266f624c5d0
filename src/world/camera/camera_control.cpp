/*
 * Runs one camera step as load, change, store: the result pose is read from the main camera,
 * handed to `V_FixedUpdate` to alter, then written back. `Start` must come first, since it binds
 * the camera and records the pose for `ResetCamera`. Shake and auto-rotate settings are kept here,
 * but take effect only when a derived camera uses them in its step.
 */
#include "world/camera/camera_control.h"

#include "engine/audio/audio_listener.h"
#include "engine/reflect/type.h"
#include "engine/render/camera.h"

namespace kavrix {

void CameraControl::Start() {
    const auto object = GameObject::FindWithTag("MainCamera");
    if (Camera* camera = object ? object->FindComponent<Camera>() : nullptr) {
        camera->SetClearFlags(CameraClearFlags::Skybox);
        cachedCamera = camera;
        cachedTransform = camera->transform();
        _oldPos = cachedTransform->position();
        _oldRot = cachedTransform->rotation();
        _audioListener = object->GetComponent<AudioListener>();
    }
    // Comes after the binding so that an override can use `cachedCamera`, but runs without a main
    // camera too, so the override must test for it.
    V_Start();
}

void CameraControl::FixedUpdate(float fTime, Vector3 pos, const Transform* targetTransform) {
    if (!cachedTransform) return;
    _resultCameraPos = cachedTransform->position();
    _resultCameraRot = cachedTransform->rotation();
    V_FixedUpdate(fTime, pos, targetTransform);
    ApplyResult();
}

void CameraControl::ApplyResult() const {
    if (!cachedTransform) return;
    cachedTransform->SetPosition(_resultCameraPos);
    cachedTransform->SetRotation(_resultCameraRot);
}

void CameraControl::ResetCamera(bool imm) {
    // Each step reloads the result from the camera, so without `imm` this counts only when called
    // from within `V_FixedUpdate`.
    _resultCameraPos = _oldPos;
    _resultCameraRot = _oldRot;
    if (imm) ApplyResult();
}

void CameraControl::SetShake(int num, Vector3 pos, Vector3 rot, float frequency, float decrease) {
    // A new shake replaces a running one from its first cycle; a `num` of zero or less just stops
    // it.
    _shakeTimer = 0;
    _numShake = num;
    _shakePos = pos;
    _shakeRot = rot;
    _shakeFrequency = frequency;
    _shakeDecrease = decrease;
}

void CameraControl::ProcessShake(float fTime) {
    if (_numShake <= 0) return;
    _shakeTimer += fTime;
    const float cycles = _shakeTimer * _shakeFrequency;
    // The fade is linear in the cycles. With frequency 2 and decrease 0.25, 0.125 seconds make
    // 0.25 cycles, so the swing is 1 * (1 - 0.0625) = 0.9375.
    const float swing = std::sin(2 * Mathf::PI * cycles) * (1 - cycles * _shakeDecrease);
    _resultCameraRot *= Quaternion::Euler(_shakeRot * swing);
    // Uses the rotation already shaken above, so the order of these two lines matters.
    _resultCameraPos += _resultCameraRot * (_shakePos * swing);
    if (cycles >= static_cast<float>(_numShake)) _numShake = 0;
}

void CameraControl::SetAutoRotate(bool bOn, Vector3 rot) {
    _AutoRotate = bOn;
    _RotateSpeed = rot;
}

void CameraControl::enableAudioListener(bool enable) {
    if (_audioListener) _audioListener->SetEnabled(enable);
}

void CameraControl::Describe(Type<CameraControl>& type) {
    type.Constructor<>()
        .Method("Start", &CameraControl::Start)
        .Method("FixedUpdate", &CameraControl::FixedUpdate)
        .Method("OnGUI", &CameraControl::OnGUI)
        .Method("V_OnGUI", &CameraControl::V_OnGUI)
        .Method("V_Start", &CameraControl::V_Start)
        .Method("GetMainCamera", &CameraControl::GetMainCamera)
        .Method("GetCameraType", &CameraControl::GetCameraType)
        .Method("SetCameraType", &CameraControl::SetCameraType)
        .Method("SetShake", &CameraControl::SetShake)
        .Method("SetAutoRotate", &CameraControl::SetAutoRotate)
        .Method("enableAudioListener", &CameraControl::enableAudioListener);
}

}  // namespace kavrix
