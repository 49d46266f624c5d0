/*
 * Makes the character types known to the type registry and adds the calls of the model assets and
 * figure pools to the type of `ResMgr`. Scripts thus reach all these calls through one type,
 * although several classes implement them. The private functions each describe one group of calls,
 * and `RegisterCharacterTypes` hands them to the registry along with the types. Nothing is loaded
 * or created here apart from the descriptions.
 */
#include "presentation/characters/character_types.h"

#include "content/resources/res_mgr_binding.h"
#include "engine/animation/animator_controller.h"
#include "engine/reflect/type.h"
#include "engine/render/material.h"
#include "engine/render/shader.h"
#include "presentation/characters/cha_avatar.h"
#include "presentation/characters/pools/career_model_pool.h"
#include "presentation/characters/pools/low_detail_pool.h"
#include "presentation/characters/pools/mesh_animator_pool.h"
#include "presentation/characters/pools/npc_model_pool.h"
#include "presentation/characters/preview_model_data.h"

namespace kavrix {
namespace {

// `To` turns a member of another class into one that can be described on `ResMgr`. The compiler
// checks the member pointer but not the string beside it, so a rename in C++ leaves the script
// name as it was.
void DescribeModelGets(Type<ResMgr>& type) {
    type.Method("IsAnimatorReady", To<&ModelAssets::IsAnimatorReady>)
        .Method("GetAnimator", To<&ModelAssets::GetAnimator>)
        .Method("GetStaticModelMesh", To<&ModelAssets::GetStaticModelMesh>)
        .Method("ResetLocalTransform", To<&ModelAssets::ResetLocalTransform>)
        .Method("GetMaterial", To<&ModelAssets::GetMaterial>)
        .Method("GetXRayShader", To<&ModelAssets::GetXRayShader>)
        .Property("GrayscaleMaterial", To<&ModelAssets::GrayscaleMaterial>);
}

// The calls of several pools end up side by side in one type, so each name says which kind of
// figure it takes or gives back; a plain `Release` could not tell them apart.
void DescribeFigurePools(Type<ResMgr>& type) {
    type.Method("GetFreeLod10", To<&LowDetailPool::GetFreeLod10>)
        .Method("ReleaseLod10", To<&LowDetailPool::ReleaseLod10>)
        .Method("LoadCareerSetting", To<&CareerModelPool::LoadCareerSetting>)
        .Method("GeneratorCareerModel", To<&CareerModelPool::GeneratorCareerModel>)
        .Method("CheckNextCareer", To<&CareerModelPool::CheckNextCareer>)
        .Method("GetGeneratorPercent", To<&CareerModelPool::GetGeneratorPercent>)
        .Method("GetFreeCareerModel", To<&CareerModelPool::GetFreeCareerModel>)
        .Method("ReleaseCareerModel", To<&CareerModelPool::ReleaseCareerModel>)
        .Method("LoadMeshAnimator", To<&MeshAnimatorPool::LoadMeshAnimator>)
        .Method("IsMeshAnimatorReady", To<&MeshAnimatorPool::IsMeshAnimatorReady>)
        .Method("GetFreeMeshAnimator", To<&MeshAnimatorPool::GetFreeMeshAnimator>)
        .Method("ReleaseMeshAnimator", To<&MeshAnimatorPool::ReleaseMeshAnimator>)
        .Method("UnloadMeshAnimator", To<&MeshAnimatorPool::UnloadMeshAnimator>)
        .Method("UnloadMeshAnimatorAll", To<&MeshAnimatorPool::UnloadMeshAnimatorAll>);
}

// `GetCachedHP` and `SetStaticElementVisiable` also exist on `ChaAvatar`. They do not clash,
// because those are described on the avatar's own type and these on `ResMgr`.
void DescribeNpcPool(Type<ResMgr>& type) {
    type.Method("PreLoadNpcModel", To<&NpcModelPool::PreLoadNpcModel>)
        .Method("IsPreLoadNPCModelReady", To<&NpcModelPool::IsPreLoadNPCModelReady>)
        .Method("GetFreeNpcModel", To<&NpcModelPool::GetFreeNpcModel>)
        .Method("IsNpcModelReady", To<&NpcModelPool::IsNpcModelReady>)
        .Method("GetNpcModelData", To<&NpcModelPool::GetNpcModelData>)
        .Method("ReturnNpcModelData", To<&NpcModelPool::ReturnNpcModelData>)
        .Method("ShowNpcPoolData", To<&NpcModelPool::ShowNpcPoolData>)
        .Method("GetCachedHP", To<&NpcModelPool::GetCachedHP>)
        .Method("ResetNPCLocalTransform", To<&NpcModelPool::ResetNPCLocalTransform>)
        .Method("SetStaticElementVisiable", To<&NpcModelPool::SetStaticElementVisiable>)
        .Method("CheckNPCStaticModelAttach", To<&NpcModelPool::CheckNPCStaticModelAttach>);
}

}  // namespace

void RegisterCharacterTypes(TypeRegistry& types) {
    // The strings are the names in the registry and need not match C++: `NpcPartObjData` stands
    // outside any class here but is registered under `ResMgr`. `ResMgr` itself is extended, not
    // added, and takes its three groups one after the other.
    types.Add<CachedHPData>("CachedHPData")
        .Add<StaticModelDef>("StaticModelDef")
        .Add<AvatarID>("AvatarID")
        .Add<ClipsDataHolder>("ClipsDataHolder")
        .Add<ClipsDataHolder::ClipData>("ClipsDataHolder.ClipData")
        .Add<ChaAvatar>("ChaAvatar")
        .Add<NpcPartObjData>("ResMgr.NpcPartObjData")
        .Add<PartModelData>("PartModelData")
        .Add<ModelData>("ModelData")
        .Add<StaticModelData>("StaticModelData")
        .Add<ModelPreview>("ModelPreview")
        .Add<PreviewModelData>("PreviewModelData")
        .Add<TAPreviewModelData>("TAPreviewModelData")
        .Extend<ResMgr>(DescribeModelGets)
        .Extend<ResMgr>(DescribeFigurePools)
        .Extend<ResMgr>(DescribeNpcPool);
}

}  // namespace kavrix
