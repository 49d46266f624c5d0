// A disc on the ground for judging ranges while a skill is authored; its object is a disc of diameter 1. Left Shift and
// the wheel set the radius, which is printed beside it.
#pragma once

#include "engine/scene/behaviour.h"

namespace kavrix {

class PerformanceDrawSphere : public Behaviour {
public:
    static constexpr float kSmallestRadius = 5;

    float drawRadius = kSmallestRadius;
    // Follows the ground point that the scripts find under the mouse; otherwise it sits on its parent.
    bool isTraceMouse = false;

    static void Describe(Type<PerformanceDrawSphere>& type);

private:
    void Start() override { UpdateSize(); }
    void Update() override;
    void OnGUI() override;
    void UpdatePosition();
    void UpdateSize();
};

}  // namespace kavrix
