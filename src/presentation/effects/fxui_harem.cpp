/*
 * Start takes the image's material and puts the particles into the still stage. Update then moves
 * the shown float towards its target and picks a stage from the result, and setPs applies that
 * stage to both systems.
 */
#include "presentation/effects/fxui_harem.h"

#include "engine/base/frame_time.h"
#include "engine/canvas/image.h"
#include "engine/particles/particle_system.h"
#include "engine/reflect/type.h"
#include "engine/render/living.h"
#include "engine/render/material.h"

namespace kavrix {

void FXUI_Harem::Start() {
    if (const auto image = GetComponent<Image>()) mat = image->material();
    setPs(kStill);
}

void FXUI_Harem::Update() {
    if (!Living(mat)) return;
    const float value = mat->GetFloat(propertyName);
    float shown = mat->GetFloat(m_propertyName);
    if (shown == value) return;
    // At 0.02 seconds a frame and speed 5, each step closes a tenth of the remaining distance.
    shown = Mathf::Lerp(shown, value, Time::deltaTime() * applySpeed);
    mat->SetFloat(m_propertyName, shown);

    // The gap keeps a value near the border from restarting the particles again and again.
    if (!ps || (shown > 0.15f && shown < 0.3f)) return;
    const Stage& stage = shown <= 0.15f ? kStill : shown <= 0.6f ? kStirring : kLively;
    // The duration doubles as the mark of the current stage, so the stages must keep different
    // durations.
    if (ps->main.duration != stage.Duration) setPs(stage);
}

void FXUI_Harem::setPs(const Stage& stage) {
    if (!ps) return;
    // The duration changes while the object is inactive; switching it on again starts the
    // particles in the new stage.
    ps->gameObject().SetActive(false);
    ps->main.duration = stage.Duration;
    ps->emission.enabled = stage.EmitSwitch;
    ps->gameObject().SetActive(true);
    if (ps2) ps2->emission.enabled = stage.PS2Switch;
}

void FXUI_Harem::Describe(Type<FXUI_Harem>& type) {
    type.Extends<Behaviour>()
        .Field("propertyName", &FXUI_Harem::propertyName, Stored | Script)
        .Field("m_propertyName", &FXUI_Harem::m_propertyName, Stored | Script)
        .Field("applySpeed", &FXUI_Harem::applySpeed, Stored | Script)
        .Field("ps", &FXUI_Harem::ps, Stored | Script)
        .Field("ps2", &FXUI_Harem::ps2, Stored | Script);
}

}  // namespace kavrix
