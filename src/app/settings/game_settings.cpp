/*
 * Keeps the screen awake and chooses the quality level from the device's memory, noting the
 * device's data in gDefines and the log on the way.
 */
#include "app/settings/game_settings.h"

#include "app/settings/g_defines.h"
#include "core/log.h"
#include "engine/device/quality_settings.h"
#include "engine/device/screen.h"
#include "engine/reflect/type.h"
#include "engine/render/system_info.h"

namespace kavrix {

void GameSettings::Init() { Screen::settings().sleepTimeout = SleepTimeout::NeverSleep; }

void GameSettings::Describe(Type<GameSettings>& type) {
    type.Constant("CFadeOut", CFadeOut)
        .Constant("CMaxBundleTryNum", CMaxBundleTryNum)
        .Static("Init", &Init)
        .Static("ResetPlayerPrefs", &ResetPlayerPrefs);
}

void GameQualitySettings::AutoChooseQualityLevel() {
    constexpr int kSmallGraphicsMemory = 1000;
    constexpr int kSmallSystemMemory = 4000;

    const SystemInfo& device = SystemInfo::Current();
    // The first use of gDefines constructs it, which also runs GameSettings::Init.
    gDefines::Instance().machineInfo =
        Format("os:{0},cpu:{1},count:{2},mem:{3},gpu:{4},ver:{5},vram:{6},sl:{7}", device.operatingSystem,
               device.processorType, device.processorCount, device.systemMemorySize, device.graphicsDeviceName,
               device.graphicsDeviceVersion, device.graphicsMemorySize, device.graphicsShaderLevel);

    // Either shortage is enough, and the limits themselves count as small: 2000 of graphics memory
    // with exactly 4000 of system memory gives the lowest level.
    const bool small =
        device.graphicsMemorySize <= kSmallGraphicsMemory || device.systemMemorySize <= kSmallSystemMemory;
    // Levels are indexes into the list of names, so with six names an ample device gets 5.
    const int level = small ? 0 : static_cast<int>(QualitySettings::names().size()) - 1;
    NexorUtil::Log::Debug("Game Quality Setting: {0}, shaderLevel={1}, vram={2}, sram={3}", level,
                          device.graphicsShaderLevel, device.graphicsMemorySize, device.systemMemorySize);
    QualitySettings::SetQualityLevel(level);
}

}  // namespace kavrix
