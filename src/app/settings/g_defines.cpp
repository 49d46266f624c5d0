/*
 * Sets up the run's global definitions from the project settings and tells the direction of a
 * swipe. Constructing gDefines also resets the cache switch in AppConfig and applies GameSettings.
 */
#include "app/settings/g_defines.h"

#include "app/settings/app_config.h"
#include "app/settings/game_settings.h"
#include "app/settings/proj_setting_reader.h"
#include "app/settings/vq_application_setting.h"
#include "core/vq_debug.h"

namespace kavrix {
namespace {

// An absent key counts as 0 and so as off; any other integer means on.
bool IsSwitchedOn(const char* key) {
    return ProjSettingReader::Instance().getValue(AndroidArguments_Dev::kSection, key, 0) != 0;
}

}  // namespace

gDefines& gDefines::Instance() { return PerRun<gDefines>(); }

gDefines::gDefines()
    : _gameMode(IsSwitchedOn("GameDevelopMode") ? eGameMode::Develop : eGameMode::Game),
      _pass_tutorial(IsSwitchedOn("PassTutorial")) {
    VQDebug::LogFormat("initByProjSetting from `{0}`", AndroidArguments_Dev::kSection);
    // Whatever "UseUnityCache" says: bundles always go through the cache.
    AppConfig::Instance().Use_Unity_Cache = 1;
    GameSettings::Init();
}

// The longer axis decides: from (0, 0) to (30, -10) gives 30 against 10, hence Right. A growing y
// means Up.
gDefine::Direction gDefine::HandDirection(Vector2 start, Vector2 end) {
    const float dx = std::abs(start.x - end.x);
    const float dy = std::abs(start.y - end.y);
    if (dx > dy) return start.x > end.x ? Direction::Left : Direction::Right;
    if (dy > dx) return start.y > end.y ? Direction::Down : Direction::Up;
    // Equal distances end here, a touch that did not move included.
    return Direction::noMove;
}

globalVar& globalVar::instance() { return PerRun<globalVar>(); }

}  // namespace kavrix
