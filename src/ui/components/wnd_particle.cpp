/*
 * Waits for the interface effect named by sAssetName to be ready in the resource manager, then
 * hands it to the loader's Place.
 */
#include "ui/components/wnd_particle.h"

#include "content/resources/res_mgr.h"
#include "engine/reflect/type.h"

namespace kavrix {

void WndParticle::ChangeParticle(const std::string& assetName) {
    // WndPrefab2::SetNewPrefab passes an empty name on to ChangeAsset; here it has to stop short
    // of that call.
    if (!assetName.empty()) ChangeAsset(assetName);
}

void WndParticle::Poll() {
    const ResMgr& resources = ResMgr::Instance();
    if (resources.IsUIFXReady(sAssetName)) Place(resources.GetUIParticle(sAssetName));
}

void WndParticle::Describe(Type<WndParticle>& type) {
    type.Extends<WndInstanceLoader>()
        .Field("iStartLayer", &WndParticle::iStartLayer, Stored | Script)
        .Field("iMaxLayer", &WndParticle::iMaxLayer, Stored | Script)
        .Field("iChoose", &WndParticle::iChoose, Stored | Script)
        .Method("ChangeParticle", &WndParticle::ChangeParticle);
}

}  // namespace kavrix
