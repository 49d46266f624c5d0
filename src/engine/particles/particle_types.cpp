/*
 * Enters the particle enums, settings and components in the type registry under their `Engine.`
 * names. `RegisterParticleTypes` is the way in and runs the enums first, then the classes. The
 * lists are kept by hand: a new enumerator or class has to be added here as well as where it is
 * declared.
 */
#include "engine/particles/particle_types.h"

#include "engine/particles/particle_system.h"
#include "engine/particles/particle_system_renderer.h"
#include "engine/particles/wind_zone.h"
#include "engine/reflect/type.h"

namespace kavrix {
namespace {

// Each name is paired with its enumerator explicitly, so reordering an enum in its header does not
// shift the names.
void RegisterEnums(TypeRegistry& types) {
    using Curve = ParticleSystemCurveMode;
    using Simulation = ParticleSystemSimulationSpace;
    using Scaling = ParticleSystemScalingMode;
    using Stop = ParticleSystemStopAction;
    using Shape = ParticleSystemShapeType;
    using Render = ParticleSystemRenderMode;
    // `MinMaxCurve::Evaluate` picks its fields by this mode: the single forms read only the upper
    // constant or curve, the double ones blend lower and upper.
    types.AddEnum<Curve>("Engine.ParticleSystemCurveMode", {{"Constant", Curve::Constant},
                                                            {"Curve", Curve::Curve},
                                                            {"TwoCurves", Curve::TwoCurves},
                                                            {"TwoConstants", Curve::TwoConstants}});
    // The renderer takes `World` particles as they stand and puts all others through the emitter's
    // matrix.
    types.AddEnum<Simulation>("Engine.ParticleSystemSimulationSpace",
                              {{"Local", Simulation::Local}, {"World", Simulation::World}});
    types.AddEnum<Scaling>("Engine.ParticleSystemScalingMode",
                           {{"Hierarchy", Scaling::Hierarchy}, {"Local", Scaling::Local}, {"Shape", Scaling::Shape}});
    types.AddEnum<Stop>("Engine.ParticleSystemStopAction",
                        {{"None", Stop::None}, {"Disable", Stop::Disable}, {"Destroy", Stop::Destroy}});
    types.AddEnum<Shape>("Engine.ParticleSystemShapeType", {{"Cone", Shape::Cone},
                                                            {"Sphere", Shape::Sphere},
                                                            {"Hemisphere", Shape::Hemisphere},
                                                            {"Circle", Shape::Circle},
                                                            {"Box", Shape::Box}});
    // `Mesh` draws nothing until the renderer has a living mesh; the other modes need only a
    // material.
    types.AddEnum<Render>("Engine.ParticleSystemRenderMode", {{"Billboard", Render::Billboard},
                                                              {"Stretch", Render::Stretch},
                                                              {"HorizontalBillboard", Render::HorizontalBillboard},
                                                              {"VerticalBillboard", Render::VerticalBillboard},
                                                              {"Mesh", Render::Mesh}});
}

}  // namespace

void RegisterParticleTypes(TypeRegistry& types) {
    // The enums go in ahead of the classes whose fields use them, such as `mode` in `MinMaxCurve`.
    RegisterEnums(types);
    // Values come before what is built from them, and the components come last.
    types.Add<MinMaxCurve>("Engine.MinMaxCurve")
        .Add<ColorRange>("Engine.ColorRange")
        .Add<ParticleBurst>("Engine.ParticleBurst")
        .Add<ParticleMain>("Engine.ParticleMain")
        .Add<ParticleEmission>("Engine.ParticleEmission")
        .Add<ParticleShape>("Engine.ParticleShape")
        .Add<ParticleLifetime>("Engine.ParticleLifetime")
        .Add<ParticleSystem>("Engine.ParticleSystem")
        .Add<ParticleSystemRenderer>("Engine.ParticleSystemRenderer")
        .Add<WindZone>("Engine.WindZone");
}

}  // namespace kavrix
