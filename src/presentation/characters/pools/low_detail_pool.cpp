/*
 * Lends low-detail figures, using up the ready-made ones of ResMgr before it needs the prefab.
 */
#include "presentation/characters/pools/low_detail_pool.h"

#include "content/resources/res_mgr.h"
#include "engine/render/living.h"
#include "engine/scene/prefab.h"

namespace kavrix {

// The slot count doubles as the index of the next figure to adopt, so repeated calls add none
// twice.
Handle<GameObject> LowDetailPool::GetFreeLod10(int iNetID) {
    const PoolRoots& roots = ResMgr::Instance();
    // The first figures are those that were made at start.
    while (_figures.slots().size() < roots._PoolLod10.size())
        _figures.AddFree(roots._PoolLod10[_figures.slots().size()]);
    return _figures.Take(iNetID, Living(roots.Lod10Prefab) ? &roots.Lod10Prefab->root() : nullptr);
}

void LowDetailPool::ReleaseLod10(int iNetID) { _figures.Release(iNetID, ResMgr::Instance().LodRoot); }

}  // namespace kavrix
