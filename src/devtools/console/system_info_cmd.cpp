/*
 * Turns facts about the device, the bundle cache and the patch settings into lines of text and
 * draws each as a label. Lines reads everything afresh on each call and keeps nothing, while
 * V_OnGUI holds on to the result and decides when to ask again.
 */
#include "devtools/console/system_info_cmd.h"

#include "content/resources/resources_path.h"
#include "devtools/console/bundle_cache_state.h"
#include "engine/base/format.h"
#include "engine/base/frame_time.h"
#include "engine/gui/gui.h"
#include "engine/reflect/class_info.h"
#include "engine/render/system_info.h"

namespace kavrix {

// Each limit belongs to the larger unit, so 1023 stays a plain number, 1024 gives "1.00Kb" and
// 1536 gives "1.50Kb". A negative size falls under the first test and is printed as it is.
std::string SystemInfoCmd::FormatSizeString(std::int64_t memSize) {
    constexpr std::int64_t kKilo = 1024, kMega = kKilo * 1024, kGiga = kMega * 1024;
    if (memSize < kKilo) return ToText(memSize);
    if (memSize < kMega) return Format("{0:0.00}Kb", static_cast<double>(memSize) / kKilo);
    if (memSize < kGiga) return Format("{0:0.00}Mb", static_cast<double>(memSize) / kMega);
    return Format("{0:0.00}Gb", static_cast<double>(memSize) / kGiga);
}

std::vector<std::string> SystemInfoCmd::Lines() {
    const SystemInfo& device = SystemInfo::Current();
    const BundleCacheState cache = BundleCacheState::Read();
    return {
        device.deviceModel + "-" + device.deviceName + "-" + EnumName(device.deviceType),
        Format("{0}({1})-{2}", device.graphicsDeviceName, device.graphicsDeviceID, device.graphicsDeviceVendor),
        "    memory:" + ToText(device.graphicsMemorySize),
        "max texture size:" + ToText(device.maxTextureSize),
        "system memory:" + ToText(device.systemMemorySize) + "MB",
        "cache max size:" + FormatSizeString(cache.maximumAvailableDiskSpace()),
        "cache used size:" + FormatSizeString(cache.spaceOccupied) + "/" + FormatSizeString(cache.spaceFree),
        "Patch Host     : " + ResourcesPath::PatchHost(),
        "Android Bundle : " + ResourcesPath::PatchHostAndroid(),
        "IOS Bundle     : " + ResourcesPath::PatchHostIOS(),
        "Android Version: " + ResourcesPath::PatchAndroidVersion(),
        "IOS Version    : " + ResourcesPath::PatchIOSVersion(),
        "Announce       : " + ResourcesPath::PatchAnnounce(),
        "DefineVersion  : " + ResourcesPath::PatchDefineVersion(),
        "ServerList     : " + ResourcesPath::PatchServerList(),
    };
}

// The disk is walked once a second at most, not in every pass.
void SystemInfoCmd::V_OnGUI() {
    const float now = Time::unscaledTime();
    // The initial -1 forces a read on the first pass. After a read at 12.0, a pass at 12.5 reuses
    // the lines and one at 13.0 reads again. The last test covers a clock that has gone back,
    // which would otherwise hold the old lines until it caught up.
    if (_readAt < 0 || now - _readAt >= 1 || now < _readAt) {
        _lines = Lines();
        _readAt = now;
    }
    for (const std::string& line : _lines) Gui::Label(line);
}

}  // namespace kavrix
