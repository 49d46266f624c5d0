/*
 * Keeps a load and a clone pool for each kind of vertex-animated model. A kind is registered,
 * stepped until ready, then lent from until it is unloaded.
 */
#include "presentation/characters/pools/mesh_animator_pool.h"

#include <algorithm>

#include "content/resources/res_mgr.h"
#include "content/resources/resources_path.h"
#include "engine/base/format.h"
#include "engine/render/living.h"
#include "engine/scene/prefab.h"

namespace kavrix {

void MeshAnimatorPool::LoadMeshAnimator(int iID, const std::string& bundleName, const std::string& assetName) {
    if (_kinds.count(iID) > 0) return;
    AssetAddress address{ResourcesPath::avatarPath() + bundleName, assetName};
    _kinds[iID] = std::make_shared<Kind>(std::make_shared<AbResultNew>(std::move(address), ClassOf<Prefab>()),
                                         SlotPool(Format("MeshAnimator_{0}_", iID)));
}

bool MeshAnimatorPool::IsMeshAnimatorReady() {
    // Stops at the first kind that is not ready, so later ones are stepped only after it. With no
    // kinds it answers true.
    return std::all_of(_kinds.begin(), _kinds.end(), [](const auto& entry) { return entry.second->load->Step(); });
}

Handle<GameObject> MeshAnimatorPool::GetFreeMeshAnimator(int iNetID, int iID) {
    if (_kinds.count(iID) == 0) return nullptr;
    // This copy keeps the kind alive through Take, even if the map lets go of it meanwhile.
    const std::shared_ptr<Kind> kind = _kinds.at(iID);
    const auto* prefab = static_cast<const Prefab*>(Living(kind->load->cachedObj()));
    return kind->clones.Take(iNetID, prefab ? &prefab->root() : nullptr);
}

void MeshAnimatorPool::ReleaseMeshAnimator(int iNetID) {
    // The net id does not tell the kind, so each pool is asked.
    for (const auto& [id, kind] : _kinds) kind->clones.Release(iNetID, ResMgr::Instance().MeshAnimatorRoot);
}

void MeshAnimatorPool::UnloadMeshAnimator(int iID) {
    if (_kinds.count(iID) == 0) return;
    _kinds.at(iID)->clones.DestroyClones();
    _kinds.erase(iID);
}

// Each unload erases its entry, which ends the loop.
void MeshAnimatorPool::UnloadMeshAnimatorAll() {
    while (!_kinds.empty()) UnloadMeshAnimator(_kinds.back().first);
}

}  // namespace kavrix
