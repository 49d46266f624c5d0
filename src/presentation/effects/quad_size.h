// Sizes the quad of its object's mesh filter in pixels of a reference screen, which is about ten units high.
#pragma once

#include "engine/scene/behaviour.h"

namespace kavrix {

class quadSize : public Behaviour {
public:
    float width = 0;
    float height = 0;
    float screenHeight = 0;  // below 10 nothing is resized
    bool isChange = false;   // set it to have the next update resize

    void resize();

    static void Describe(Type<quadSize>& type);

private:
    void Start() override { isChange = true; }
    void Update() override;
};

}  // namespace kavrix
