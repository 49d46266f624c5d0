// The layer of interface effects, on their camera's object: effects under up to four fingers, the placing of an effect
// over a point of the interface, and a grey mask. The swipe effect has to end itself.
#pragma once

#include "engine/scene/behaviour.h"

namespace kavrix {

class Prefab;
struct Touch;

class screenEffect : public Behaviour {
public:
    Handle<GameObject> grayMask;

    // `posInWorld` is a point before the interface's camera.
    void setUIFX(Vector3 posInWorld, GameObject& FXObj, bool isNeedChangeLayer);
    bool grayMaskSwitch() const { return grayMask && grayMask->activeSelf(); }
    void SetGrayMaskSwitch(bool shown);

    static void Describe(Type<screenEffect>& type);

private:
    void Start() override;
    void Update() override;
    void ShowTouch(const Touch& touch, Handle<GameObject>& point);

    std::shared_ptr<Prefab> perfabFxFinger2;
    std::shared_ptr<Prefab> perfabFxFingerPoint;
    std::array<Handle<GameObject>, 4> fingerPointFxList;
};

}  // namespace kavrix
