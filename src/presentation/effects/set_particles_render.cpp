/*
 * Update looks for the hosting WndParticle, takes over its order and chosen variant, and stops
 * looking once the order is not 0. Showing a variant is done in two steps, all off and then the
 * chosen one on, which also restarts one that was already showing. OnEnable repeats these steps
 * with the last known number, without asking the host.
 */
#include "presentation/effects/set_particles_render.h"

#include "engine/base/engine_log.h"
#include "engine/base/format.h"
#include "engine/particles/particle_system_renderer.h"
#include "engine/reflect/type.h"
#include "ui/components/wnd_particle.h"

namespace kavrix {

void SetParticlesRender::OnEnable() {
    once = true;
    // Skipped if the chosen variant is active already, since switching it off and on would restart
    // it.
    if (chooseNum < 1 || (chosen() && chosen()->activeSelf())) return;
    ClChoose();
    OpChoose();
}

void SetParticlesRender::Update() {
    if (OrderInLayer != 0) return;
    const auto host = GetComponentInParent<WndParticle>();
    // While the host has no order yet, doing all this again would restart the variant in every frame.
    if (!host || (!once && host->iStartLayer == 0)) return;
    // The first pass after enabling runs even with an order of 0, so the variant shows at once.
    // When the host later has, say, 30, one more pass sets that and ends the search.
    OrderInLayer = host->iStartLayer;
    chooseNum = host->iChoose;
    ApplyOrder();
    ClChoose();
    OpChoose();
    once = false;
}

void SetParticlesRender::ApplyOrder() const {
    for (const auto& renderer : Ps_r) {
        if (renderer) renderer->SetSortingOrder(OrderInLayer);
    }
    if (!RendererSortingOrder) return;
    for (const auto& renderer : RendererSortingOrder->GetComponentsInChildren<Renderer>()) {
        renderer->SetSortingOrder(OrderInLayer);
        EngineLog::Info(Format("{0} sorting Order = {1}", renderer->name(), OrderInLayer));
    }
}

Handle<GameObject> SetParticlesRender::chosen() const {
    // Number 2 means choose[1]; 0, or 4 with three variants, gives an empty handle, and OpChoose
    // then leaves all of them off.
    return chooseNum >= 1 && chooseNum <= std::ssize(choose) ? choose[chooseNum - 1] : nullptr;
}

void SetParticlesRender::ClChoose() const {
    // Walks a copy, because switching an object off can run code that changes the list.
    for (const auto& variant : std::vector(choose)) {
        if (variant) variant->SetActive(false);
    }
}

void SetParticlesRender::OpChoose() const {
    if (const auto variant = chosen()) variant->SetActive(true);
}

void SetParticlesRender::Describe(Type<SetParticlesRender>& type) {
    type.Extends<Behaviour>()
        .Field("OrderInLayer", &SetParticlesRender::OrderInLayer, Stored | Script)
        .Field("Ps_r", &SetParticlesRender::Ps_r, Stored | Script)
        .Field("AutoFudge", &SetParticlesRender::AutoFudge, Stored)
        .Field("chooseNum", &SetParticlesRender::chooseNum, Stored | Script)
        .Field("choose", &SetParticlesRender::choose, Stored | Script)
        .Field("RendererSortingOrder", &SetParticlesRender::RendererSortingOrder, Stored | Script);
}

}  // namespace kavrix
