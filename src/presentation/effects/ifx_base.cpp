/*
 * Routes the engine's callbacks to the OnImageFX hooks of a concrete effect, after the shared
 * bookkeeping.
 */
#include "presentation/effects/ifx_base.h"

#include "engine/reflect/type.h"
#include "engine/render/graphics.h"
#include "engine/render/render_texture.h"

namespace kavrix {

void IFXBase::Init() {
    // A queue set beforehand wins, and calling Init again changes nothing.
    if (renderImageQueue == 0) renderImageQueue = DefaultRenderImageQueue();
}

void IFXBase::Awake() {
    Init();
    OnImageFXAwake();
}

void IFXBase::OnEnable() {
    // Set before the hook, so GetStart already answers true inside it.
    _Start = true;
    OnImageFXEnable();
}

void IFXBase::OnDisable() {
    _Start = false;
    OnImageFXDisable();
}

void IFXBase::OnRenderImage(const std::shared_ptr<RenderTexture>& source,
                            const std::shared_ptr<RenderTexture>& destination) {
    if (_useRenderImage) return Graphics::Blit(source.get(), destination);
    OnImageFXRenderImage(source, destination);
}

void IFXBase::Describe(Type<IFXBase>& type) {
    type.Extends<Behaviour>().Field("renderImageQueue", &IFXBase::renderImageQueue, Stored | Script);
}

}  // namespace kavrix
