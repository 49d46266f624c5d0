/*
 * Puts a used effect back to the state of its template, `src`, so that it can be played again. A
 * reset walks both object trees in the same order, collects the particle systems, their renderers
 * and the animators of each, and copies the values pair by pair. This works only while the two
 * trees keep the same layout. Effect roots have a simpler reset that needs no template, and the
 * record types are registered at the end.
 */
#include "content/resources/pool_info.h"

#include "core/vq_debug.h"
#include "engine/animation/animator.h"
#include "engine/animation/lod_group.h"
#include "engine/particles/particle_system.h"
#include "engine/particles/particle_system_renderer.h"
#include "engine/reflect/type.h"

namespace kavrix {
namespace {

// Rewinds the system and restores only the values listed here; a change made to any other setting
// while the effect was in use outlives the reset.
void Restore(ParticleSystem& system, const ParticleSystem& model) {
    system.SetTime(0);
    system.main.scalingMode = model.main.scalingMode;
    system.main.simulationSpeed = model.main.simulationSpeed;
    for (const auto value : {&ParticleMain::startSize, &ParticleMain::startSizeY, &ParticleMain::startSizeZ,
                             &ParticleMain::gravityModifier, &ParticleMain::startSpeed}) {
        system.main.*value = model.main.*value;
    }
    system.emission.enabled = model.emission.enabled;
    auto& bursts = system.emission.bursts;
    // Bursts are paired by index, so with unequal counts they are left as they are. They are also
    // left when the template does not emit.
    if (!model.emission.enabled || bursts.size() != model.emission.bursts.size()) return;
    for (std::size_t i = 0; i < bursts.size(); ++i) {
        bursts[i].minCount = model.emission.bursts[i].minCount;
        bursts[i].maxCount = model.emission.bursts[i].maxCount;
    }
}

void Restore(ParticleSystemRenderer& renderer, const ParticleSystemRenderer& model) {
    // The length scale is restored only in stretch mode, so a change made to it in another mode
    // stays.
    if (renderer.renderMode == ParticleSystemRenderMode::Stretch) renderer.lengthScale = model.lengthScale;
}

void Restore(Animator& animator, const Animator& model) { animator.SetSpeed(model.speed()); }

// What a reset works on, of one object tree and in its order. A reset is much of a pooled effect's cost, so one walk
// fills all three lists, and they keep their memory.
struct Resettables {
    std::vector<ParticleSystem*> systems;
    std::vector<ParticleSystemRenderer*> renderers;
    std::vector<Animator*> animators;

    void Collect(const GameObject& root) {
        // `clear` drops the pointers of the last reset but keeps the capacity, which is what saves
        // the allocations.
        systems.clear();
        renderers.clear();
        animators.clear();
        Add(root);
    }

private:
    void Add(const GameObject& object) {
        // The first component is passed over, so each object must have at least one: `subspan(1)`
        // of an empty span is undefined.
        for (const auto& component : object.components().subspan(1)) {
            // The `||` chain stops at the first list that takes the component, so each lands in
            // one list at most.
            Take(*component, systems) || Take(*component, renderers) || Take(*component, animators);
        }
        for (const auto& child : object.children()) Add(*child);
    }

    template <class T>
    static bool Take(Component& component, std::vector<T*>& list) {
        // The type must match exactly; a derived class is not taken. Components that are no longer
        // alive are left out as well, which shifts the order and the count against the template.
        if (typeid(component) != typeid(T) || !component.alive()) return false;
        list.push_back(static_cast<T*>(&component));
        return true;
    }
};

// Both sets are needed at once, for the instance and for its template, so one shared set would not
// do.
struct ResetLists {
    Resettables own, models;
};

// The components of an instance and of its template correspond by their order.
template <class T>
void RestoreAll(const std::vector<T*>& own, const std::vector<T*>& models, const std::string& assetName) {
    // With 3 systems against 2 there is no telling which belongs to which, so none of that kind is
    // restored. The other kinds still are, as each is compared by itself.
    if (own.size() != models.size()) {
        VQDebug::LogWarningFormat("EffectPoolInfo::Reset {0} Length fail {1}", ClassOf<T>().simpleName(), assetName);
        return;
    }
    for (std::size_t i = 0; i < own.size(); ++i) Restore(*own[i], *models[i]);
}

template <class Record>
void DescribeRecord(Type<Record>& type) {
    type.template Extends<BasePoolInfo>();
}

}  // namespace

void EffectPoolInfo::Reset() {
    if (!src) return;
    // The lists are reused from one reset to the next, so both must be collected anew before
    // anything is restored; what they held before belongs to another effect.
    auto& [own, models] = PerRun<ResetLists>();
    own.Collect(gameObject());
    models.Collect(*src);
    RestoreAll(own.systems, models.systems, assetName);
    RestoreAll(own.renderers, models.renderers, assetName);
    RestoreAll(own.animators, models.animators, assetName);
}

void EffectRootPoolInfo::Reset() {
    const auto group = GetComponent<LODGroup>();
    if (!group) return;
    // `levels` is a copy, so the zeroed fade widths take effect only once it is handed back
    // through `SetLODs`.
    std::vector<LOD> levels = group->GetLODs();
    for (LOD& level : levels) level.fadeTransitionWidth = 0;
    group->SetLODs(std::move(levels));
}

void BasePoolInfo::Describe(Type<BasePoolInfo>& type) {
    // `idleStartTime` is open to scripts but not stored, unlike the two fields above it.
    type.Extends<Component>()
        .Field("src", &BasePoolInfo::src, Stored | Script)
        .Field("assetName", &BasePoolInfo::assetName, Stored | Script)
        .Field("idleStartTime", &BasePoolInfo::idleStartTime, Script)
        .Method("Reset", &BasePoolInfo::Reset);
}

void RegisterPoolRecords(TypeRegistry& types) {
    // The derived records add no fields of their own to the description; `DescribeRecord` only
    // ties them to `BasePoolInfo`, which has to be named as their base for its fields to be
    // reached.
    types.Add<BasePoolInfo>("BasePoolInfo")
        .Add<EffectPoolInfo>("EffectPoolInfo", DescribeRecord)
        .Add<EffectRootPoolInfo>("EffectRootPoolInfo", DescribeRecord)
        .Add<EffectBulletRootPoolInfo>("EffectBulletRootPoolInfo", DescribeRecord)
        .Add<EffectDecalRootPoolInfo>("EffectDecalRootPoolInfo", DescribeRecord)
        .Add<EffectTraceRootPoolInfo>("EffectTraceRootPoolInfo", DescribeRecord);
}

}  // namespace kavrix
