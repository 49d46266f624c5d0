// Eases one float of its image's material towards another, and lets particle systems grow livelier as that value rises.
#pragma once

#include "engine/scene/behaviour.h"

namespace kavrix {

class Material;
class ParticleSystem;

class FXUI_Harem : public Behaviour {
public:
    std::string propertyName;    // of the target value
    std::string m_propertyName;  // of the value that is shown
    float applySpeed = 5;
    Handle<ParticleSystem> ps;
    Handle<ParticleSystem> ps2;

    static void Describe(Type<FXUI_Harem>& type);

private:
    struct Stage {
        float Duration;
        bool EmitSwitch;
        bool PS2Switch;
    };
    static constexpr Stage kStill{4, false, false};
    static constexpr Stage kStirring{2, true, false};
    static constexpr Stage kLively{1, true, true};

    void Start() override;
    void Update() override;
    void setPs(const Stage& stage);

    std::shared_ptr<Material> mat;
};

}  // namespace kavrix
