/*
 * Gathers the type descriptions of the whole game by handing one TypeRegistry to the registration
 * function of each folder in turn. It describes no type itself and keeps no state; the result is
 * whatever the calls add to the registry that the caller passed in.
 */
#include "app/shell/game_types.h"

#include "app/lua/lua_types.h"
#include "app/process/process_types.h"
#include "app/services/services_types.h"
#include "app/settings/settings_types.h"
#include "app/shell/shell_types.h"
#include "content/design/design_types.h"
#include "content/resources/resources_types.h"
#include "content/update/update_types.h"
#include "core/core_types.h"
#include "devtools/devtools_types.h"
#include "engine/reflect/type.h"
#include "net/net_types.h"
#include "platform/platform_types.h"
#include "presentation/audio/audio_player_types.h"
#include "presentation/characters/character_types.h"
#include "presentation/cutscenes/cutscene_types.h"
#include "presentation/effects/effect_types.h"
#include "presentation/skills/skill_types.h"
#include "ui/animation/ui_animation_types.h"
#include "ui/components/component_types.h"
#include "ui/framework/framework_types.h"
#include "ui/image/ui_image_types.h"
#include "ui/widgets/widget_types.h"
#include "ui/windows/dormant/dormant_window_types.h"
#include "ui/windows/window_types.h"
#include "world/ar/ar_types.h"
#include "world/camera/camera_types.h"
#include "world/map/map_types.h"
#include "world/pathfinding/pathfinding_types.h"

namespace kavrix {

// A folder that gains its first described type needs two changes here: its header among the
// includes and its call in this list. Without the call the program still compiles, but the
// folder's registration function is not run from here. The calls run strictly one after another
// and nothing is caught between them, so an exception from one leaves all the later folders
// unregistered and goes on to the caller.
void RegisterGameTypes(TypeRegistry& types) {
    // One call to a line, lowest floor first.
    RegisterCoreTypes(types);
    RegisterLuaTypes(types);
    RegisterProcessTypes(types);
    RegisterSettingsTypes(types);
    RegisterResourcesTypes(types);
    RegisterDesignTypes(types);
    RegisterNetTypes(types);
    RegisterPlatformTypes(types);
    RegisterPathfindingTypes(types);
    RegisterAudioPlayerTypes(types);
    RegisterMapTypes(types);
    RegisterCameraTypes(types);
    RegisterArTypes(types);
    RegisterCharacterTypes(types);
    RegisterUiImageTypes(types);
    RegisterUiAnimationTypes(types);
    RegisterWidgetTypes(types);
    RegisterSkillTypes(types);
    RegisterCutSceneTypes(types);
    RegisterWndFrameworkTypes(types);
    RegisterWndComponentTypes(types);
    RegisterWindowTypes(types);
    RegisterServicesTypes(types);
    RegisterUpdateTypes(types);
    RegisterDevtoolsTypes(types);
    RegisterShellTypes(types);
    RegisterEffectTypes(types);
    RegisterDormantWindowTypes(types);
}

}  // namespace kavrix
