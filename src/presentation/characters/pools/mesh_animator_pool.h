// Vertex-animated models, in kinds that the scripts name by ids of their own, lent by net id. One for the run; scripts
// reach it on `ResMgr`. A new manifest makes it forget its kinds; a map change does not.
#pragma once

#include "content/resources/ab_result_new.h"
#include "content/resources/content_events.h"
#include "engine/base/ordered_map.h"
#include "presentation/characters/pools/slot_pool.h"

namespace kavrix {

class MeshAnimatorPool {
public:
    // Ignored for an id that is known already.
    void LoadMeshAnimator(int iID, const std::string& bundleName, const std::string& assetName);
    // For all kinds together.
    bool IsMeshAnimatorReady();

    // Null until the kind is loaded.
    Handle<GameObject> GetFreeMeshAnimator(int iNetID, int iID);
    // One clone of each kind at the most.
    void ReleaseMeshAnimator(int iNetID);

    // Both destroy the clones, lent or not.
    void UnloadMeshAnimator(int iID);
    void UnloadMeshAnimatorAll();

private:
    struct Kind {
        std::shared_ptr<AbResultNew> load;
        SlotPool clones;
    };

    OrderedMap<int, std::shared_ptr<Kind>> _kinds;
    ContentSubscription _onManifestReload{ContentEvent::ManifestReloaded, [this] { _kinds.clear(); }};
};

}  // namespace kavrix
