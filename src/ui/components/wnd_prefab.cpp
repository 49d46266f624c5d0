/*
 * Places a prefab once the resource manager has it ready, and lets the second form switch a sprite
 * on the image inside the placed instance.
 */
#include "ui/components/wnd_prefab.h"

#include "content/resources/res_mgr.h"
#include "engine/canvas/image.h"
#include "engine/reflect/type.h"
#include "engine/render/sprite.h"
#include "ui/animation/ui_image_deform.h"

namespace kavrix {

void WndPrefab::Poll() {
    const ResMgr& resources = ResMgr::Instance();
    if (resources.IsUIPrefabReady(sAssetName)) Place(resources.GetUIPrefab(sAssetName));
}

void WndPrefab::Describe(Type<WndPrefab>& type) { type.Extends<WndInstanceLoader>(); }

void WndPrefab2::SetShadowActive(bool isActive) {
    // Without an instance, a deform component or an Image beside it, the call does nothing and is
    // not remembered, so a caller has to repeat it once the prefab is there.
    const auto deform = instance() ? GetComponentInChildren<UIImageDeform>() : nullptr;
    if (const auto image = deform ? deform->GetComponent<Image>() : nullptr)
        image->SetSprite(isActive ? sprite : nullptr);
}

void WndPrefab2::Describe(Type<WndPrefab2>& type) {
    type.Extends<WndPrefab>()
        .Field("sprite", &WndPrefab2::sprite, Stored | Script)
        .Method("SetNewPrefab", &WndPrefab2::SetNewPrefab)
        .Method("SetShadowActive", &WndPrefab2::SetShadowActive);
}

}  // namespace kavrix
