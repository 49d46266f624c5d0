/*
 * Recycles effect objects and the roots they hang on: what comes back is hidden under one root
 * object, reset, stamped with the time and put at the back of a queue chosen by its record's
 * class. The getters take from the front of that queue, or make a new object when it is empty,
 * while a sweep about once a second destroys from the front what has lain there too long. The
 * queues hold handles, so an object destroyed elsewhere leaves a dead entry, which both paths have
 * to expect.
 */
#include "content/resources/pool_mgr.h"

#include "engine/base/frame_time.h"
#include "engine/reflect/type.h"
#include "engine/scene/prefab.h"

namespace kavrix {
namespace {

constexpr float kSweepInterval = 1;
constexpr float kLongestIdle = 60;
constexpr int kRemovalsPerSweep = 5;

// Answers how many of the allowed removals are left.
int Sweep(std::deque<Handle<BasePoolInfo>>& pool, int removals) {
    for (; removals > 0 && !pool.empty(); --removals) {
        if (const BasePoolInfo* oldest = pool.front().get()) {
            // Returns are queued in order of time, so the first entry still young enough ends the
            // search. Parked at 100, an object stays through 160 and goes at a later sweep.
            if (Time::time() - oldest->idleStartTime <= kLongestIdle) break;
            Destroy(oldest->gameObject());
        }
        // A dead entry is dropped here too, and uses up one removal like a live one.
        pool.pop_front();
    }
    return removals;
}

}  // namespace

PoolMgr& PoolMgr::Instance() { return PerRun<PoolMgr>(); }

GameObject& PoolMgr::poolRoot() {
    // The handle is empty on first use or once the root is destroyed. Looking by name first takes
    // over a root that already stands instead of making a second.
    if (!_poolRoot) _poolRoot = GameObject::Find("PoolRoot");
    if (!_poolRoot) {
        _poolRoot = GameObject::Create("PoolRoot");
        DontDestroyOnLoad(*_poolRoot);
    }
    return *_poolRoot;
}

void PoolMgr::Update() {
    dTime += Time::deltaTime();
    if (dTime <= kSweepInterval) return;
    dTime = 0;
    // All effect pools share these five removals, which spreads a burst of expired effects over
    // several sweeps: if the first pool uses three, two are left for the rest. The root pools
    // below get five each.
    int removals = kRemovalsPerSweep;
    for (auto entry = _effectPools.begin(); entry != _effectPools.end(); ++entry)
        removals = Sweep(entry.value(), removals);
    for (Pool* pool : {&_effectRootPools, &_effectBulletRootPools, &_effectDecalRootPools, &_effectTraceRootPools}) {
        Sweep(*pool, kRemovalsPerSweep);
    }
}

bool PoolMgr::ReturnToPool(GameObject& obj, bool searchChildren) {
    BasePoolInfo* own = obj.FindComponent<BasePoolInfo>();
    if (searchChildren) {
        // The records are gathered before the first is parked, because parking moves objects out
        // from under `obj`.
        for (const auto& record : obj.GetComponentsInChildren<BasePoolInfo>(true)) {
            if (record) Park(*record);
        }
    } else if (own) {
        Park(*own);
    }
    return own != nullptr;
}

void PoolMgr::Park(BasePoolInfo& record) {
    // A second entry in the queue would hand the same object to two users.
    if (record._parked) return;
    GameObject& object = record.gameObject();
    object.transform().SetParent(poolRoot().transform());
    record._parked = true;
    object.SetName("_" + object.name());
    object.transform().SetLocalPosition(Vector3::zero());
    object.SetActive(false);
    // Hiding the object can lead to its destruction; a dead record must be neither reset nor
    // queued.
    if (!record.alive()) return;
    record.Reset();
    // The stamp is set just before queueing, which keeps the queue in the order that `Sweep`
    // relies on.
    record.idleStartTime = Time::time();
    if (Pool* pool = PoolOf(record)) pool->emplace_back(record);
}

void PoolMgr::DestroyParkedEffects() {
    // The member is emptied before the first object goes, so nothing that runs meanwhile can take
    // an effect that is about to be destroyed. The root pools stay, as their objects are made
    // without a template.
    for (const auto& [assetName, pool] : std::exchange(_effectPools, {})) {
        for (const Handle<BasePoolInfo>& record : pool) {
            if (record) Destroy(record->gameObject());
        }
    }
}

PoolMgr::Pool* PoolMgr::PoolOf(const BasePoolInfo& record) {
    const std::type_info& kind = typeid(record);
    if (kind == typeid(EffectPoolInfo)) return &_effectPools[record.assetName];
    if (kind == typeid(EffectRootPoolInfo)) return &_effectRootPools;
    if (kind == typeid(EffectBulletRootPoolInfo)) return &_effectBulletRootPools;
    if (kind == typeid(EffectDecalRootPoolInfo)) return &_effectDecalRootPools;
    if (kind == typeid(EffectTraceRootPoolInfo)) return &_effectTraceRootPools;
    return nullptr;
}

Handle<GameObject> PoolMgr::TakeOldest(Pool& pool) {
    BasePoolInfo* record = pool.front().get();
    // The pool must not be empty, which both callers check. The entry is removed before the test,
    // so that after a dead one the next request moves on.
    pool.pop_front();
    if (!record) return nullptr;
    record->_parked = false;
    GameObject& object = record->gameObject();
    object.transform().SetParent(nullptr);
    object.SetActive(true);
    return object;
}

// The record added to a new root decides which queue it joins when it is returned.
template <class Record>
Handle<GameObject> PoolMgr::TakeRoot(Pool& pool) {
    return pool.empty() ? Handle(GameObject::Create().AddComponent<Record>().gameObject()) : TakeOldest(pool);
}

Handle<GameObject> PoolMgr::GetEffectFromPool(const std::string& assetName, const Ref& effectTemplate) {
    // A parked effect is found by name alone; the template matters just when a new one has to be
    // made.
    if (Pool& pool = _effectPools[assetName]; !pool.empty()) return TakeOldest(pool);
    const Prefab* prefab = effectTemplate.As<Prefab>();
    GameObject* source = prefab ? &prefab->root() : effectTemplate.As<GameObject>();
    if (!source) throw std::invalid_argument("The effect " + assetName + " has no template");
    auto& record = Instantiate(*source).GetOrAddComponent<EffectPoolInfo>();
    record.src = source;
    // `PoolOf` files the effect under this name on its return, so it has to match the name it is
    // asked for by.
    record.assetName = assetName;
    record._template = effectTemplate;
    return record.gameObject();
}

Handle<GameObject> PoolMgr::GetEffectRootFromPool() { return TakeRoot<EffectRootPoolInfo>(_effectRootPools); }

Handle<GameObject> PoolMgr::GetEffectBulletRootFromPool() {
    return TakeRoot<EffectBulletRootPoolInfo>(_effectBulletRootPools);
}

Handle<GameObject> PoolMgr::GetEffectDecalRootFromPool() {
    return TakeRoot<EffectDecalRootPoolInfo>(_effectDecalRootPools);
}

Handle<GameObject> PoolMgr::GetEffectTraceRootFromPool() {
    return TakeRoot<EffectTraceRootPoolInfo>(_effectTraceRootPools);
}

// Dead entries count as well, until a sweep or a request removes them.
int PoolMgr::effectPoolsNum() const {
    std::size_t count = 0;
    for (const auto& entry : _effectPools) count += entry.second.size();
    return static_cast<int>(count);
}

void PoolMgr::Describe(Type<PoolMgr>& type) {
    type.Extends<Object>()
        .Constructor<>()
        .StaticProperty("Instance", &Instance)
        .Method("Update", &PoolMgr::Update)
        .Method("ReturnToPool", &PoolMgr::ReturnToPool)
        .Method("GetEffectFromPool", &PoolMgr::GetEffectFromPool)
        .Method("GetEffectRootFromPool", &PoolMgr::GetEffectRootFromPool)
        .Method("GetEffectBulletRootFromPool", &PoolMgr::GetEffectBulletRootFromPool)
        .Method("GetEffectDecalRootFromPool", &PoolMgr::GetEffectDecalRootFromPool)
        .Method("GetEffectTraceRootFromPool", &PoolMgr::GetEffectTraceRootFromPool)
        .Property("effectPoolsNum", &PoolMgr::effectPoolsNum)
        .Property("effectRootPoolsNum", &PoolMgr::effectRootPoolsNum)
        .Property("effectBulletRootPoolsNum", &PoolMgr::effectBulletRootPoolsNum)
        .Property("effectDecalRootPoolsNum", &PoolMgr::effectDecalRootPoolsNum)
        .Property("effectTraceRootPoolsNum", &PoolMgr::effectTraceRootPoolsNum);
}

}  // namespace kavrix
