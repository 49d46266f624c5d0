/*
 * Fills the type registry by calling the registration function of each part of the engine in turn,
 * and adds the importers along the way. The constructor of Engine calls it before it starts the
 * GUI and loads the layer names. A process that creates several engines one after another
 * therefore runs the whole list once for each.
 */
#include "engine/engine_types.h"

#include "engine/animation/animation_types.h"
#include "engine/animation/curve_types.h"
#include "engine/animation/gltf_animation.h"
#include "engine/animation/tween_types.h"
#include "engine/assets/assets_types.h"
#include "engine/audio/audio_types.h"
#include "engine/canvas/canvas_types.h"
#include "engine/canvas/controls/control_types.h"
#include "engine/canvas/events/event_types.h"
#include "engine/canvas/font/font.h"
#include "engine/canvas/layout/layout_types.h"
#include "engine/device/input_types.h"
#include "engine/device/movie_player.h"
#include "engine/device/preferences.h"
#include "engine/particles/particle_types.h"
#include "engine/physics/physics_types.h"
#include "engine/reflect/math_types.h"
#include "engine/reflect/reflect_types.h"
#include "engine/reflect/type.h"
#include "engine/render/import/render_importers.h"
#include "engine/render/render_types.h"
#include "engine/render/terrain.h"
#include "engine/scene/scene_types.h"
#include "engine/script/debug_log.h"
#include "engine/script/lua_looper.h"
#include "engine/sequencer/sequencer_types.h"
#include "engine/web/web_types.h"

namespace kavrix {

void RegisterEngineTypes(TypeRegistry& types) {
    RegisterReflectTypes(types);
    RegisterMathTypes(types);
    RegisterSceneTypes(types);
    RegisterWebTypes(types);
    RegisterAssetsTypes(types);
    // The importers do not go into the registry passed in, so this call takes no argument; the
    // same holds for the render and font importers and the glTF step below.
    AddCoreImporters();
    // These three are added singly, with their full names given here.
    types.Add<LuaLooper>("Engine.LuaLooper");
    types.Add<DebugLog>("Engine.Debug");
    types.Add<Preferences>("Engine.Preferences");
    RegisterRenderTypes(types);
    AddRenderImporters();
    RegisterPhysicsTypes(types);
    RegisterAudioTypes(types);
    RegisterCanvasTypes(types);
    Font::RegisterImporters();
    RegisterInputTypes(types);
    RegisterMovieTypes(types);
    RegisterEventTypes(types);
    RegisterControlTypes(types);
    RegisterLayoutTypes(types);
    RegisterCurveTypes(types);
    RegisterParticleTypes(types);
    RegisterTweenTypes(types);
    RegisterAnimationTypes(types);
    AddGltfAnimationStep();
    RegisterSequencerTypes(types);
    // Terrain is likewise added by itself, although its header lies in the render folder.
    types.Add<Terrain>("Engine.Terrain");
}

}  // namespace kavrix
