/*
 * Works between screen and world through the camera on its own object. Start loads the two finger
 * effects, and each update passes the current touches to ShowTouch, which reuses one point effect
 * for each slot but makes a new swipe effect whenever a finger has moved. Placing an effect over
 * the interface and switching the grey mask happen only on request.
 */
#include "presentation/effects/screen_effect.h"

#include "engine/assets/resources.h"
#include "engine/device/input.h"
#include "engine/reflect/type.h"
#include "engine/render/camera.h"
#include "engine/render/living.h"
#include "engine/scene/prefab.h"
#include "ui/framework/wnd_root.h"

namespace kavrix {
namespace {

constexpr int kEffectLayer = 8;

}  // namespace

void screenEffect::Start() {
    perfabFxFinger2 = Resources::Load<Prefab>("NotInBundle/fx/fx_scene/fx_finger2");
    perfabFxFingerPoint = Resources::Load<Prefab>("NotInBundle/fx/fx_scene/fx_fingerPoint");
}

void screenEffect::Update() {
    const auto& touches = Input::touches();
    // The place in the touch list picks the slot, and touches beyond the four slots show nothing.
    for (std::size_t k = 0; k < std::min(touches.size(), fingerPointFxList.size()); ++k) {
        ShowTouch(touches[k], fingerPointFxList[k]);
    }
}

void screenEffect::ShowTouch(const Touch& touch, Handle<GameObject>& point) {
    const Vector3 place = ToVector3(GetComponent<Camera>()->ScreenToWorldPoint(ToVector3(touch.position)).xy());
    // Made when first needed and then kept; if the instance has been destroyed, its handle is
    // empty and a new one is made.
    if (!point && Living(perfabFxFingerPoint)) point = Instantiate(*perfabFxFingerPoint, &transform());
    if (touch.phase == TouchPhase::Moved && Living(perfabFxFinger2)) {
        Instantiate(*perfabFxFinger2, &transform()).transform().SetPosition(place);
    }
    if (touch.phase == TouchPhase::Began && point) {
        // Switching it off first makes an effect that is still active start again at the new
        // touch.
        point->SetActive(false);
        point->SetActive(true);
        point->transform().SetPosition(place);
    }
}

void screenEffect::setUIFX(Vector3 posInWorld, GameObject& FXObj, bool isNeedChangeLayer) {
    // Goes from the interface camera's world to the screen and from there into this camera's
    // world, so the effect covers the same pixel even if the two cameras stand apart. The depth
    // travels along in z.
    const Vector3 onScreen = WndRoot::camera()->WorldToScreenPoint(posInWorld);
    if (isNeedChangeLayer) {
        for (const auto& child : FXObj.children()) child->SetLayer(kEffectLayer);
    }
    FXObj.transform().SetPosition(GetComponent<Camera>()->ScreenToWorldPoint(onScreen));
}

void screenEffect::SetGrayMaskSwitch(bool shown) {
    // Without a mask the switch does nothing and keeps reading as false.
    if (!grayMask) return;
    grayMask->SetActive(shown);
    for (const auto& child : grayMask->transform().children()) child->SetLocalPosition({0, 0.01f, 0});
}

void screenEffect::Describe(Type<screenEffect>& type) {
    type.Extends<Behaviour>()
        .Method("setUIFX", &screenEffect::setUIFX)
        .Property("grayMaskSwitch", &screenEffect::grayMaskSwitch, &screenEffect::SetGrayMaskSwitch)
        .Field("grayMask", &screenEffect::grayMask, Stored | Script);
}

}  // namespace kavrix
