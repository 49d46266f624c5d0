/*
 * Registers the settings classes under the names by which the type registry knows them;
 * ConfigGeneral alone has a qualified name.
 */
#include "app/settings/settings_types.h"

#include "app/settings/config_general.h"
#include "app/settings/config_mgr.h"
#include "app/settings/game_settings.h"
#include "engine/reflect/type.h"

namespace kavrix {

void RegisterSettingsTypes(TypeRegistry& types) {
    types.Add<ConfigGeneral>("Game.Conf.ConfigGeneral")
        .Add<GameSettings>("GameSettings")
        .Add<ConfigMgr>("ConfigMgr")
        .Add<ConfigVar>("ConfigVar");
}

}  // namespace kavrix
