// On an interface effect: gives its renderers the drawing order of the `WndParticle` that hosts it, and shows the
// variant which that has chosen. It looks until it has found an order other than 0.
#pragma once

#include "engine/scene/behaviour.h"

namespace kavrix {

class ParticleSystemRenderer;

class SetParticlesRender : public Behaviour {
public:
    int OrderInLayer = 0;
    std::vector<Handle<ParticleSystemRenderer>> Ps_r;
    bool AutoFudge = false;  // stored with effects, never read
    int chooseNum = 0;       // from 1; any number without a variant shows none
    std::vector<Handle<GameObject>> choose;
    Handle<GameObject> RendererSortingOrder;  // the active renderers at and below it get the order too

    static void Describe(Type<SetParticlesRender>& type);

private:
    void OnEnable() override;
    void Update() override;

    void ApplyOrder() const;
    Handle<GameObject> chosen() const;
    void ClChoose() const;
    void OpChoose() const;

    bool once = true;
};

}  // namespace kavrix
