// Facts about the device and the build, the home screen's shortcuts, and two helpers for texts.
#include "app/process/base_proc_lua.h"
#include "app/services/device_reports.h"
#include "app/services/services_types.h"
#include "engine/device/quality_settings.h"
#include "engine/device/url_opener.h"
#include "engine/reflect/type.h"
#include "engine/render/system_info.h"
#include "ui/framework/wnd_form.h"

namespace kavrix {
namespace {

// The bound is inclusive: a script can have 65536 entries, and 65537 throws.
constexpr int kLongestStringArray = 1 << 16;

// The range is checked before the vector is made, since a negative size would turn into a huge
// unsigned one. The entries start without a value, which is not the same as an empty text.
std::vector<std::optional<std::string>> CreateStringArray(int size) {
    if (size < 0 || size > kLongestStringArray) throw std::out_of_range("no array can have that size");
    return std::vector<std::optional<std::string>>(size);
}

// A character of one byte is one unit wide, and any other two.
std::string CheckStringLenInUTF8(std::string_view str, int maxLen, bool& ok, int& length) {
    // Widths add up until the next character would pass maxLen; what came before it is returned,
    // and length is the width of that part. With maxLen 4, one ASCII letter and two Chinese
    // characters are 1 + 2 + 2 = 5 wide, so the letter and the first character come back with
    // length 3 and ok false.
    length = 0;
    for (std::size_t i = 0; i < str.size(); ++i) {
        const auto byte = static_cast<unsigned char>(str[i]);
        // Continuation bytes carry no width, so a cut can only fall in front of a character's
        // first byte and does not split the character.
        if ((byte & 0xC0) == 0x80) continue;
        const int width = byte < 0x80 ? 1 : 2;
        // The sum is taken in 64 bits, so that a maxLen near the top of int cannot make it
        // overflow. A text that fills maxLen exactly still passes.
        if (std::int64_t{length} + width > maxLen) return ok = false, std::string(str.substr(0, i));
        length += width;
    }
    return ok = true, std::string(str);
}

auto& Shortcuts() { return DeviceReports::Current().shortcuts; }

// The mode decides which arguments count: 1 takes the icon's number and the subtitle, 2 the image
// and no subtitle, 3 the title alone. Other modes add nothing.
void AddShortcutData(int iMode, const std::string& sType, int iIconIdx, const std::string& sImage,
                     const std::string& sTitle, const std::string& sSubtitle) {
    switch (iMode) {
        case 1: return Shortcuts().push_back({.type = sType, .icon = iIconIdx, .title = sTitle, .subtitle = sSubtitle});
        case 2: return Shortcuts().push_back({.type = sType, .image = sImage, .title = sTitle});
        case 3: return Shortcuts().push_back({.type = sType, .title = sTitle});
    }
}

bool IsQuickActionSupport() { return QuickActionsPlugin::GetSupportState() == QuickActionSupportState::FullSupport; }

}  // namespace

void DescribeDeviceServices(Type<BaseProcLua>& type) {
    type.Static("OpenURL", [](const std::string& Url) { UrlOpener::Current().Open(Url); })
        .Static("GetSystemMemory", [] { return SystemInfo::Current().systemMemorySize; })
        .Static("GetDeviceUniqueIdentifier", [] { return SystemInfo::Current().deviceUniqueIdentifier; })
        .Static("SetQualityLevel", &QualitySettings::SetQualityLevel)
        .Static("IsEditor", [] { return false; })
        .Static("IsIOS", [] { return false; })
        .Static("IsAndroid", [] { return true; })
        .Static("IsThirdDepositApk", [] { return false; })
        .Static("IsVerFormal", [] { return true; })
        .Static("QuitApp", &WndForm::QuitApp)
        .Static("CreateStringArray", &CreateStringArray)
        .Static("CheckStringLenInUTF8", &CheckStringLenInUTF8);

    // Clearing and adding touch only the run's own list. UpdateShortcutData hands the list to the
    // plugin and keeps what the plugin returns in its place, so scripts call it last.
    type.Static("IsQuickActionSupport", &IsQuickActionSupport)
        .Static("ClearShortcutData", [] { Shortcuts().clear(); })
        .Static("AddShortcutData", &AddShortcutData)
        .Static("UpdateShortcutData", [] { Shortcuts() = QuickActionsPlugin::SetDynamicShortcuts(Shortcuts()); })
        .Static("GetShortcutType", [] { return DeviceReports::Current().GetShortcutType(); })
        .Static("IsAwakeFromBackground", [] { return DeviceReports::Current().IsAwakeFromBackground(); });
}

}  // namespace kavrix
