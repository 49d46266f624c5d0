// Keeps the effects, and the bare roots that effects hang on, which their users have finished with. What is not taken
// again within a minute is destroyed. One for the run; the scene entry calls `Update`.
#pragma once

#include <deque>

#include "content/resources/content_events.h"
#include "content/resources/pool_info.h"
#include "engine/base/ordered_map.h"

namespace kavrix {

class PoolMgr : public Object {
public:
    static PoolMgr& Instance();

    void Update();

    // Parks the object if it carries a pool record, and answers whether it does. With `searchChildren` each record
    // below it is parked too, by itself. What is parked already stays as it is.
    bool ReturnToPool(GameObject& obj, bool searchChildren);

    // The object that was parked longest, or a new one when there is none. Null when that object has been destroyed
    // meanwhile: ask again. The template is a `Prefab` or a scene object.
    Handle<GameObject> GetEffectFromPool(const std::string& assetName, const Ref& effectTemplate);
    Handle<GameObject> GetEffectRootFromPool();
    Handle<GameObject> GetEffectBulletRootFromPool();
    Handle<GameObject> GetEffectDecalRootFromPool();
    Handle<GameObject> GetEffectTraceRootFromPool();

    int effectPoolsNum() const;
    int effectRootPoolsNum() const { return static_cast<int>(_effectRootPools.size()); }
    int effectBulletRootPoolsNum() const { return static_cast<int>(_effectBulletRootPools.size()); }
    int effectDecalRootPoolsNum() const { return static_cast<int>(_effectDecalRootPools.size()); }
    int effectTraceRootPoolsNum() const { return static_cast<int>(_effectTraceRootPools.size()); }

    static void Describe(Type<PoolMgr>& type);

private:
    // The oldest return first.
    using Pool = std::deque<Handle<BasePoolInfo>>;

    GameObject& poolRoot();
    void Park(BasePoolInfo& record);
    void DestroyParkedEffects();
    Pool* PoolOf(const BasePoolInfo& record);
    static Handle<GameObject> TakeOldest(Pool& pool);
    template <class Record>
    static Handle<GameObject> TakeRoot(Pool& pool);

    float dTime = 0;
    OrderedMap<std::string, Pool> _effectPools;
    Pool _effectRootPools;
    Pool _effectBulletRootPools;
    Pool _effectDecalRootPools;
    Pool _effectTraceRootPools;
    Handle<GameObject> _poolRoot;
    ContentSubscription _onBundlesDropped{ContentEvent::BundlesDropped, [this] { DestroyParkedEffects(); }};
};

}  // namespace kavrix
