// Fits the camera of its object to the application's screen rectangle, once, as soon as that is known.
#pragma once

#include "engine/scene/behaviour.h"

namespace kavrix {

class CameraRect : public Behaviour {
public:
    static void Describe(Type<CameraRect>& type);

private:
    void Awake() override { TryToFit(); }
    void Update() override { TryToFit(); }
    void TryToFit();

    bool _bSetup = false;
};

}  // namespace kavrix
