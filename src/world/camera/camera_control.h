// The base of the cameras that the scripts make, own and step. It binds the main camera, frames each step, and keeps
// the shake; by itself it leaves the pose as it is. It is no component, whatever the names of its methods suggest.
#pragma once

#include "engine/base/math.h"
#include "engine/reflect/handle.h"

namespace kavrix {

class AudioListener;
class Camera;
class Transform;

class CameraControl : public Object {
public:
    enum class CameraControlType { none, ThirdPerson, FirstPerson };

    // Binds the object tagged "MainCamera". Without one, steps do nothing.
    void Start();
    // Follows `targetTransform`, or `pos` without one.
    void FixedUpdate(float fTime, Vector3 pos, const Transform* targetTransform);
    void OnGUI() { V_OnGUI(); }
    virtual void V_OnGUI() {}
    virtual void V_Start() {}

    Handle<Camera> GetMainCamera() const { return cachedCamera; }
    CameraControlType GetCameraType() const { return _type; }
    void SetCameraType(CameraControlType type) { _type = type; }

    // `num` cycles at `frequency` a second, each weaker by the share `decrease`; `pos` is in the camera's space.
    void SetShake(int num, Vector3 pos, Vector3 rot, float frequency, float decrease);
    // `rot` is in degrees for each step, however long that is.
    void SetAutoRotate(bool bOn, Vector3 rot);
    void enableAudioListener(bool enable);

    static void Describe(Type<CameraControl>& type);

protected:
    // Changes the result pose, which begins as the camera's.
    virtual void V_FixedUpdate(float /*fTime*/, Vector3 /*pos*/, const Transform* /*targetTransform*/) {}
    // Makes the pose at Start the result pose; with `imm`, the camera's too.
    void ResetCamera(bool imm);
    void ProcessShake(float fTime);

    Handle<Camera> cachedCamera;
    Vector3 _resultCameraPos;
    Quaternion _resultCameraRot;
    Vector3 _RotateSpeed;
    bool _AutoRotate = false;

private:
    void ApplyResult() const;

    CameraControlType _type = CameraControlType::none;
    Handle<Transform> cachedTransform;
    Handle<AudioListener> _audioListener;
    Vector3 _oldPos;
    Quaternion _oldRot;

    float _shakeTimer = 0;
    int _numShake = 0;
    Vector3 _shakePos;
    Vector3 _shakeRot;
    float _shakeFrequency = 60;
    float _shakeDecrease = 0;
};

}  // namespace kavrix
