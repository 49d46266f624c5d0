/*
 * Enters the effect components and their enums into the type registry under fixed names.
 * RegisterEffectTypes adds the classes in one chain, then hands the same registry to the scene
 * look types and to RegisterEnums. What a class exposes is kept in its own Describe; here it gets
 * its name.
 */
#include "presentation/effects/effect_types.h"

#include "engine/reflect/type.h"
#include "presentation/effects/camera_screenshot.h"
#include "presentation/effects/effect_lua_helper.h"
#include "presentation/effects/fx_trail.h"
#include "presentation/effects/fxui_harem.h"
#include "presentation/effects/heat_haze.h"
#include "presentation/effects/particle_system_mesh_camera_facing.h"
#include "presentation/effects/post_effects.h"
#include "presentation/effects/quad_size.h"
#include "presentation/effects/scene_look.h"
#include "presentation/effects/screen_effect.h"
#include "presentation/effects/set_particles_render.h"
#include "presentation/effects/timed_effects.h"

namespace kavrix {
namespace {

// Each name is paired with its value by hand, so reordering an enum does not move a name to
// another value. The order still matters elsewhere: getAxis computes with the number of a
// FacingAxis member.
void RegisterEnums(TypeRegistry& types) {
    using LookAt = ParticleSystemMeshCameraFacing::LookAt;
    using Axis = ParticleSystemMeshCameraFacing::FacingAxis;
    types.AddEnum<TrailType>("Game.Common.Effect.TrailType", {{"TypeNone", TrailType::TypeNone},
                                                              {"OnlyCountPosition", TrailType::OnlyCountPosition},
                                                              {"EasyInterpolated", TrailType::EasyInterpolated},
                                                              {"Interpolated", TrailType::Interpolated}});
    // The names carry the enumerators' own lower case, and the enum's name joins the class and the
    // nested type with a dot.
    types.AddEnum<LookAt>("ParticleSystemMeshCameraFacing.LookAt",
                          {{"camera", LookAt::camera}, {"velocity", LookAt::velocity}});
    types.AddEnum<Axis>("ParticleSystemMeshCameraFacing.FacingAxis", {{"PositiveX", Axis::PositiveX},
                                                                      {"NegativeX", Axis::NegativeX},
                                                                      {"PositiveY", Axis::PositiveY},
                                                                      {"NegativeY", Axis::NegativeY},
                                                                      {"PositiveZ", Axis::PositiveZ},
                                                                      {"NegativeZ", Axis::NegativeZ}});
}

}  // namespace

void RegisterEffectTypes(TypeRegistry& types) {
    // The string is given apart from the C++ type, so renaming a class leaves its registered name
    // alone, while editing a string changes it. Some names have a namespace in front and others
    // have none. IFXBase stands ahead of IFXCameraHeatHaze, which extends it.
    types.Add<EffectLuaHelper>("EffectLuaHelper")
        .Add<FXTrail>("Game.Common.Effect.FXTrail")
        .Add<FXHeatHaze>("Game.Common.Effect.FXHeatHaze")
        .Add<IFXBase>("Game.Common.Effect.ImageEffects.IFXBase")
        .Add<IFXCameraHeatHaze>("Game.Common.Effect.ImageEffects.IFXCameraHeatHaze")
        .Add<CameraScreenshot>("Game.Common.Effect.ImageEffects.CameraScreenshot")
        .Add<PostEffect_ColorAdjust>("PostEffect_ColorAdjust")
        .Add<PostEffect_HSBControl>("PostEffect_HSBControl")
        .Add<Role3DPicAlphaMask>("Role3DPicAlphaMask")
        .Add<ParticleAttractTimed>("ParticleAttractTimed")
        .Add<ParticleSystemMeshCameraFacing>("ParticleSystemMeshCameraFacing")
        .Add<SetParticlesRender>("SetParticlesRender")
        .Add<FX_Loop>("FX_Loop")
        .Add<FXUI_Harem>("FXUI_Harem")
        .Add<WindZoneTimed>("WindZoneTimed")
        .Add<quadSize>("quadSize")
        .Add<screenEffect>("screenEffect");
    // These go into the same registry through a function of their own, so the chain above does not
    // list them.
    RegisterSceneLookTypes(types);
    // The fields `trailPaintingMethods`, `lookat` and `facingAxis` of the classes added above have
    // these enums as their types.
    RegisterEnums(types);
}

}  // namespace kavrix
