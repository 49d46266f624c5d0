/*
 * Writes a float or a color to a named property of a mesh's shared material. FireEvent calls
 * Prepare, which shows the mesh and caches its renderer, and the Write overloads go through that
 * cache, so Prepare must come first. A blend starts its clock when fired and then writes once per
 * step until its duration has passed.
 */
#include "presentation/cutscenes/material_events.h"

#include "engine/base/frame_time.h"
#include "engine/reflect/type.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"

namespace kavrix {
namespace {

// Picks the stored field names, which differ between the color and the float form of one template.
template <class T>
constexpr bool kIsColor = std::is_same_v<T, Color>;

float Blend(float from, float to, float share) { return Mathf::Lerp(from, to, share); }
Color Blend(const Color& from, const Color& to, float share) { return Color::Lerp(from, to, share); }

std::shared_ptr<Material> MaterialOf(Handle<Renderer> renderer) {
    return renderer ? renderer->sharedMaterial() : nullptr;
}

}  // namespace

// A mesh object without a renderer still counts as prepared; the writes then find no material and
// do nothing.
bool MaterialEvent::Prepare() {
    if (!goMesh) return false;
    goMesh->SetActive(true);
    rrMesh = goMesh->GetComponent<Renderer>();
    return true;
}

void MaterialEvent::Write(float value) const {
    if (const auto material = MaterialOf(rrMesh)) material->SetFloat(sPropertyName, value);
}

void MaterialEvent::Write(const Color& value) const {
    if (const auto material = MaterialOf(rrMesh)) material->SetColor(sPropertyName, value);
}

void MaterialEvent::Describe(Type<MaterialEvent>& type) {
    type.Extends<SequenceEvent>()
        .Field("sPropertyName", &MaterialEvent::sPropertyName, Stored)
        .Field("goMesh", &MaterialEvent::goMesh, Stored);
}

template <class T>
void SetMaterialValue<T>::FireEvent() {
    if (Prepare()) Write(value);
}

template <class T>
void SetMaterialValue<T>::Describe(Type<SetMaterialValue>& type) {
    type.template Extends<MaterialEvent>().Field(kIsColor<T> ? "cCurrentValue" : "fCurrentValue",
                                                 &SetMaterialValue::value, Stored);
}

template <class T>
void BlendMaterialValue<T>::FireEvent() {
    bLerping = Prepare();
    // The steps measure from here on the game clock and ignore the event time passed to them.
    startTime = Time::time();
    if (bLerping) Write(from);
}

// A step at the very end still writes the end value; blending stops on the first step after it. An event with no
// length of its own is done at its first step.
template <class T>
void BlendMaterialValue<T>::ProcessEvent(float) {
    if (!bLerping) return;
    // With a duration of 2, fired at 10, a step at 11 has the share 0.5, so a blend from 0 to 10
    // writes 5. The test for a positive duration also avoids dividing by zero.
    const float fTimeDuration = duration > 0 ? (Time::time() - startTime) / duration : 1;
    Write(Blend(from, to, fTimeDuration));
    bLerping = duration > 0 && fTimeDuration <= 1;
}

template <class T>
void BlendMaterialValue<T>::Describe(Type<BlendMaterialValue>& type) {
    type.template Extends<MaterialEvent>()
        .Field(kIsColor<T> ? "cStartColor" : "fStartValue", &BlendMaterialValue::from, Stored)
        .Field(kIsColor<T> ? "cEndColor" : "fEndValue", &BlendMaterialValue::to, Stored);
}

// The template bodies are in this source file, so other files can link only to the forms
// instantiated here. A new value type needs its own two lines, and a Blend and Write overload.
template class SetMaterialValue<Color>;
template class SetMaterialValue<float>;
template class BlendMaterialValue<Color>;
template class BlendMaterialValue<float>;

}  // namespace kavrix
