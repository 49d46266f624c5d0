/*
 * Enters the animation enumerations, value structs, assets and components in the type registry
 * under names that begin with "Engine.". RegisterAnimationTypes is the entry point: it adds the
 * enumerations first, then the types whose fields use them. What a type offers to scripts and
 * storage is set in its own Describe method.
 */
#include "engine/animation/animation_types.h"

#include "engine/animation/animation.h"
#include "engine/animation/animator.h"
#include "engine/animation/lod_group.h"
#include "engine/animation/mesh_animator.h"
#include "engine/animation/skinned_mesh_renderer.h"
#include "engine/reflect/type.h"

namespace kavrix {
namespace {

// C++ offers no list of an enumeration's members, so a member added to one of these enumerations
// has to be added here as well.
void RegisterEnums(TypeRegistry& types) {
    using Key = KeyInterpolation;
    using Culling = AnimationCullingType;
    // Each name is paired with its value rather than its position, which matters for WrapMode: its
    // values are 0, 1, 2, 4 and 8.
    types
        .AddEnum<WrapMode>("Engine.WrapMode", {{"Default", WrapMode::Default},
                                               {"Once", WrapMode::Once},
                                               {"Loop", WrapMode::Loop},
                                               {"PingPong", WrapMode::PingPong},
                                               {"ClampForever", WrapMode::ClampForever}})
        .AddEnum<Key>("Engine.KeyInterpolation", {{"Linear", Key::Linear}, {"Step", Key::Step}, {"Cubic", Key::Cubic}})
        .AddEnum<Culling>("Engine.AnimationCullingType",
                          {{"AlwaysAnimate", Culling::AlwaysAnimate}, {"BasedOnRenderers", Culling::BasedOnRenderers}})
        .AddEnum<LODFadeMode>("Engine.LODFadeMode",
                              {{"None", LODFadeMode::None}, {"CrossFade", LODFadeMode::CrossFade}});
}

}  // namespace

void RegisterAnimationTypes(TypeRegistry& types) {
    RegisterEnums(types);
    // The names are spelled out and do not follow a renamed C++ class. ClipPlayer comes before
    // Animation and Animator, which extend it, and the track, event and named clip come before the
    // types that hold lists of them.
    types.Add<AnimationTrack>("Engine.AnimationTrack")
        .Add<AnimationEvent>("Engine.AnimationEvent")
        .Add<AnimationClip>("Engine.AnimationClip")
        .Add<AnimationState>("Engine.AnimationState")
        .Add<ClipPlayer>("Engine.ClipPlayer")
        .Add<NamedClip>("Engine.NamedClip")
        .Add<Animation>("Engine.Animation")
        .Add<AnimatorState>("Engine.AnimatorState")
        .Add<RuntimeAnimatorController>("Engine.RuntimeAnimatorController")
        .Add<AnimatorController>("Engine.AnimatorController")
        .Add<AnimatorOverrideController>("Engine.AnimatorOverrideController")
        .Add<AnimatorOverrideController::Override>("Engine.AnimatorOverrideController.Override")
        .Add<AnimatorStateInfo>("Engine.AnimatorStateInfo")
        .Add<Animator>("Engine.Animator")
        .Add<SkinnedMeshRenderer>("Engine.SkinnedMeshRenderer")
        .Add<LOD>("Engine.LOD")
        .Add<LODGroup>("Engine.LODGroup")
        .Add<MeshAnimation>("Engine.MeshAnimation")
        .Add<MeshAnimator>("Engine.MeshAnimator");
}

}  // namespace kavrix
