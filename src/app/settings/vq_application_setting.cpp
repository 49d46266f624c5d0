/*
 * Answers typed questions about the project settings. Most of them are read together by the member
 * initialisers of Values, which PerRun holds, and the accessors then only return members. The two
 * styles and the editor mouse option start from a placeholder and are read when first asked for.
 */
#include "app/settings/vq_application_setting.h"

#include <algorithm>
#include <initializer_list>

#include "app/settings/proj_setting_reader.h"
#include "core/vq_debug.h"
#include "engine/base/format.h"
#include "engine/base/per_run.h"

namespace kavrix {
namespace {

constexpr const char* kApplication = "VqApplicationSetting";

template <class T>
auto Read(const char* section, const char* key, T defaultValue) {
    return ProjSettingReader::Instance().getValue(section, key, defaultValue);
}

// `names` are those of the values 0, 1, ...; the first is the default.
template <class Enum>
Enum ReadChoice(const char* key, std::initializer_list<const char*> names, Enum whenUnknown) {
    // The enum must number its values from 0 in the order of `names`: "iOS" is found at index 2,
    // which is e_PlayMode::iOS. The match is exact, so "ios" is logged as an error and gives
    // `whenUnknown`.
    const std::string text = Read(kApplication, key, *names.begin());
    const auto found = std::find(names.begin(), names.end(), text);
    if (found != names.end()) return static_cast<Enum>(found - names.begin());
    VQDebug::LogErrorFormat("NG!, {0}", text);
    return whenUnknown;
}

template <class Style>
Style ReadStyleOnce(Style& style, const char* key) {
    // None marks a style that has not been read yet. ReadChoice cannot return it here, so later
    // calls skip the reading. A missing key gives Web, but an unknown text gives Mobile.
    if (style == Style::None) style = ReadChoice(key, {"web", "mobile"}, Style::Mobile);
    return style;
}

struct Values {
    e_PlayMode abBuildMode = ReadChoice("BuildMode", {"Web", "Android", "iOS", "PC"}, e_PlayMode::Web);
    int fetchKingdomFromAb = Read(kApplication, "FetchKingdomFromAb", 0);
    int fetchGuiFromAb = Read(kApplication, "FetchGuiFromAb", 0);
    int fetchDesignFromAb = Read(kApplication, "FetchDesignFromAb", 0);
    int targetFps = Read(kApplication, "TargetFPS", 60);
    std::string defaultNguiPath = Read(kApplication, "DefaultNguiPath", "");
    int defaultAbiVersion = Read("VqAB", "Default_Abi_Version", 0);
    std::string defaultPatchHost = Read("Hosts", "PatchHost", "");
    UiStyle uiStyle = UiStyle::None;
    FacebookMode facebookMode = FacebookMode::None;
};

struct DevValues {
    MobileEditorMouse mobileEditorMouse = MobileEditorMouse::Off;
};

}  // namespace

e_PlayMode VqApplicationSetting::abBuildMode() { return PerRun<Values>().abBuildMode; }
// Changes the value held for this run only; nothing here writes it back to the settings.
void VqApplicationSetting::SetAbBuildMode(e_PlayMode mode) { PerRun<Values>().abBuildMode = mode; }
int VqApplicationSetting::FetchKingdomFromAb() { return PerRun<Values>().fetchKingdomFromAb; }
int VqApplicationSetting::FetchGuiFromAb() { return PerRun<Values>().fetchGuiFromAb; }
// Only 1 switches this on; a 2 in the settings counts as off, while the two accessors above pass
// their number on as it is.
bool VqApplicationSetting::FetchDesignFromAb() { return PerRun<Values>().fetchDesignFromAb == 1; }
int VqApplicationSetting::DefaultAbiVersion() { return PerRun<Values>().defaultAbiVersion; }
int VqApplicationSetting::TargetFps() { return PerRun<Values>().targetFps; }
const std::string& VqApplicationSetting::DefaultNguiPath() { return PerRun<Values>().defaultNguiPath; }
const std::string& VqApplicationSetting::DefaultPatchHost() { return PerRun<Values>().defaultPatchHost; }
UiStyle VqApplicationSetting::UiStyle() { return ReadStyleOnce(PerRun<Values>().uiStyle, "UiStyle"); }
FacebookMode VqApplicationSetting::FacebookMode() {
    return ReadStyleOnce(PerRun<Values>().facebookMode, "FacebookMode");
}

MobileEditorMouse AndroidArguments_Dev::MobileEditorMouse() {
    using enum kavrix::MobileEditorMouse;
    auto& mouse = PerRun<DevValues>().mobileEditorMouse;
    // Only On is remembered. While the value is Off, each call asks the reader again.
    if (mouse == Off && Read(kSection, "MobileEditorMouse", "Off") == "On") mouse = On;
    return mouse;
}

}  // namespace kavrix
