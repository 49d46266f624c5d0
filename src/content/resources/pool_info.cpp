#include "content/resources/pool_info.h"

#include "core/vq_debug.h"
#include "engine/animation/animator.h"
#include "engine/animation/lod_group.h"
#include "engine/particles/particle_system.h"
#include "engine/particles/particle_system_renderer.h"
#include "engine/reflect/type.h"

namespace kavrix {
namespace {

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
    if (!model.emission.enabled || bursts.size() != model.emission.bursts.size()) return;
    for (std::size_t i = 0; i < bursts.size(); ++i) {
        bursts[i].minCount = model.emission.bursts[i].minCount;
        bursts[i].maxCount = model.emission.bursts[i].maxCount;
    }
}

void Restore(ParticleSystemRenderer& renderer, const ParticleSystemRenderer& model) {
    if (renderer.renderMode == ParticleSystemRenderMode::Stretch) renderer.lengthScale = model.lengthScale;
}

void Restore(Animator& animator, const Animator& model) { animator.SetSpeed(model.speed()); }

// The components of an instance and of its template correspond by their order.
template <class T>
void RestoreAll(const BasePoolInfo& record) {
    const auto own = record.GetComponentsInChildren<T>(true);
    const auto models = record.src->GetComponentsInChildren<T>(true);
    if (own.size() != models.size()) {
        VQDebug::LogWarningFormat("EffectPoolInfo::Reset {0} Length fail {1}", ClassOf<T>().simpleName(),
                                  record.assetName);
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
    RestoreAll<ParticleSystem>(*this);
    RestoreAll<ParticleSystemRenderer>(*this);
    RestoreAll<Animator>(*this);
}

void EffectRootPoolInfo::Reset() {
    const auto group = GetComponent<LODGroup>();
    if (!group) return;
    std::vector<LOD> levels = group->GetLODs();
    for (LOD& level : levels) level.fadeTransitionWidth = 0;
    group->SetLODs(std::move(levels));
}

void BasePoolInfo::Describe(Type<BasePoolInfo>& type) {
    type.Extends<Component>()
        .Field("src", &BasePoolInfo::src, Stored | Script)
        .Field("assetName", &BasePoolInfo::assetName, Stored | Script)
        .Field("idleStartTime", &BasePoolInfo::idleStartTime, Script)
        .Method("Reset", &BasePoolInfo::Reset);
}

void RegisterPoolRecords(TypeRegistry& types) {
    types.Add<BasePoolInfo>("BasePoolInfo")
        .Add<EffectPoolInfo>("EffectPoolInfo", DescribeRecord)
        .Add<EffectRootPoolInfo>("EffectRootPoolInfo", DescribeRecord)
        .Add<EffectBulletRootPoolInfo>("EffectBulletRootPoolInfo", DescribeRecord)
        .Add<EffectDecalRootPoolInfo>("EffectDecalRootPoolInfo", DescribeRecord)
        .Add<EffectTraceRootPoolInfo>("EffectTraceRootPoolInfo", DescribeRecord);
}

}  // namespace kavrix
