/*
 * Keeps the run's versions, patch host, output path and three sets of patch data, and works out
 * folder names from them and from the platform. Values that were not set are replaced by defaults
 * when they are read. Folder lookups have two sources, the platform the program runs on and the
 * build mode chosen in the settings, and both report an unknown one by logging an error and
 * answering "". The last part describes all of this to the scripts.
 */
#include "content/resources/resources_path.h"

#include "app/settings/app_config.h"
#include "app/settings/vq_application_setting.h"
#include "core/vq_debug.h"
#include "engine/reflect/type.h"

namespace kavrix {
namespace {

// The three sets of patch data exist from the start, so `ShowPatchData` can use them without a
// null check.
struct Paths {
    std::string cdnVersion;
    std::string curVersion;
    std::string patchHost;
    std::string outputPath;
    std::shared_ptr<PatchHostData> current = std::make_shared<PatchHostData>();
    std::shared_ptr<PatchHostData> preview = std::make_shared<PatchHostData>();
    std::shared_ptr<PatchHostData> old = std::make_shared<PatchHostData>();
};

// Goes by the target that bundles are built for, which need not be the platform the program runs
// on. An empty answer marks a mode without a folder.
std::string_view BuildFolder(e_PlayMode mode) {
    switch (mode) {
        case e_PlayMode::Web: return AbPathConsts::abPath_Web;
        case e_PlayMode::Android: return AbPathConsts::abPath_Android;
        case e_PlayMode::iOS: return AbPathConsts::abPath_iOS;
        case e_PlayMode::PC: return AbPathConsts::abPath_PC;
        case e_PlayMode::WebGL: return AbPathConsts::abPath_WebGL;
        default: return {};
    }
}

// Has folders for Android and iOS alone; on other platforms the empty answer makes the callers log
// an error.
std::string_view PlatformFolder() {
    switch (Application::platform()) {
        case RuntimePlatform::Android: return AbPathConsts::abPath_Android;
        case RuntimePlatform::IPhonePlayer: return AbPathConsts::abPath_iOS;
        default: return {};
    }
}

std::string FolderOrError(std::string_view folder, const char* suffix, const char* error) {
    // The suffix is added just to a folder that was found, so a failure gives "" and not a bare
    // "/", which would read as the root of the file system.
    if (!folder.empty()) return std::string(folder) + suffix;
    VQDebug::LogError(error);
    return {};
}

}  // namespace

// The reference leads into the run's own storage, so it shows a later `SetCDNVersion`; copy the
// text to keep the old value.
const std::string& ResourcesPath::CDNVersion() { return PerRun<Paths>().cdnVersion; }
void ResourcesPath::SetCDNVersion(std::string version) { PerRun<Paths>().cdnVersion = std::move(version); }
const std::string& ResourcesPath::CurVersion() { return PerRun<Paths>().curVersion; }
void ResourcesPath::SetCurVersion(std::string version) { PerRun<Paths>().curVersion = std::move(version); }

// The pointer is handed out as const: callers can change the data it points to, but cannot put
// another object in its place.
const std::shared_ptr<PatchHostData>& ResourcesPath::PatchData() { return PerRun<Paths>().current; }
const std::shared_ptr<PatchHostData>& ResourcesPath::PatchDataPreview() { return PerRun<Paths>().preview; }
const std::shared_ptr<PatchHostData>& ResourcesPath::PatchDataOld() { return PerRun<Paths>().old; }

void ResourcesPath::ShowPatchData() {
    EngineLog::Info("ShowPatchData PatchData");
    PatchData()->ShowPatchData();
    EngineLog::Info("ShowPatchData PatchDataPreview");
    PatchDataPreview()->ShowPatchData();
    EngineLog::Info("ShowPatchData PatchDataOld");
    PatchDataOld()->ShowPatchData();
}

std::string ResourcesPath::PatchHost() {
    std::string& host = PerRun<Paths>().patchHost;
    // The default is stored on the first read. Setting an empty host therefore brings the default
    // back at the next read.
    if (host.empty()) host = VqApplicationSetting::DefaultPatchHost();
    // A host named in the selected patch data wins over one that was set: with "a" set and "b" in
    // the data the answer is "b", and with nothing in the data it is "a".
    return Selected().PatchHostAndroid.empty() ? host : Selected().PatchHostAndroid;
}

void ResourcesPath::SetPatchHost(std::string host) { PerRun<Paths>().patchHost = std::move(host); }

std::string ResourcesPath::GetPlatformName() { return FolderOrError(PlatformFolder(), "", "GetPlatformName NG!"); }

// Gives the same folder as `GetPlatformName`, with a slash, ready for a file name to follow.
std::string ResourcesPath::GetAbPath() { return FolderOrError(PlatformFolder(), "/", "GetAbPath NG!"); }

// Because it follows the build mode, it can name a PC or WebGL folder where `GetAbPath` has none
// to give.
std::string ResourcesPath::GetAbOutPath() {
    return FolderOrError(BuildFolder(VqApplicationSetting::abBuildMode()), "/", "GetAbOutPath NG!");
}

std::string ResourcesPath::OutputPath() {
    const std::string& path = PerRun<Paths>().outputPath;
    // The default is worked out on each call and not stored: a data path of "D:/Game" gives
    // "D:/Game/_Assets/".
    return path.empty() ? Format("{0}/_Assets/", Application::dataPath()) : path;
}

// The path is used just as given, so it should end in a slash as the default does.
void ResourcesPath::SetOutputPath(std::string path) { PerRun<Paths>().outputPath = std::move(path); }

// Properties given two functions can be read and set; those with one have a getter alone. The
// patch data is among the latter, so scripts reach its contents through the object they get.
void ResourcesPath::Describe(Type<ResourcesPath>& type) {
    type.Extends<Object>()
        .Constructor<>()
        .Constant("ASSETSFOLDER", ASSETSFOLDER)
        .Constant("LANGUAGE", LANGUAGE)
        .Static("IsPreviewVersion", &IsPreviewVersion)
        .Static("IsOldVersion", &IsOldVersion)
        .Static("ShowPatchData", &ShowPatchData)
        .Static("GetAbOutPath", &GetAbOutPath)
        .Static("GetAbPath", &GetAbPath)
        .Static("GetPlatformName", &GetPlatformName)
        .StaticProperty("CDNVersion", &CDNVersion, &SetCDNVersion)
        .StaticProperty("CurVersion", &CurVersion, &SetCurVersion)
        .StaticProperty("PatchHost", &PatchHost, &SetPatchHost)
        .StaticProperty("OutputPath", &OutputPath, &SetOutputPath)
        .StaticProperty("PatchData", &PatchData)
        .StaticProperty("PatchDataPreview", &PatchDataPreview)
        .StaticProperty("PatchDataOld", &PatchDataOld)
        .StaticProperty("PatchHostAndroid", &PatchHostAndroid)
        .StaticProperty("PatchHostIOS", &PatchHostIOS)
        .StaticProperty("PatchAndroidVersion", &PatchAndroidVersion)
        .StaticProperty("PatchIOSVersion", &PatchIOSVersion)
        .StaticProperty("PatchAnnounce", &PatchAnnounce)
        .StaticProperty("PatchDefineVersion", &PatchDefineVersion)
        .StaticProperty("PatchServerList", &PatchServerList)
        .StaticProperty("avatarPath", &avatarPath)
        .StaticProperty("ScenePath", &ScenePath)
        .StaticProperty("effectPath", &effectPath)
        .StaticProperty("decalPath", &decalPath)
        .StaticProperty("soundPath", &soundPath)
        .StaticProperty("mpcPath", &mpcPath)
        .StaticProperty("naviPath", &naviPath)
        .StaticProperty("languageRelatePath", &languageRelatePath)
        .StaticProperty("designAsset", &designAsset)
        .StaticProperty("guiPath", &guiPath)
        .StaticProperty("avatarMenu", &avatarMenu)
        .StaticProperty("designMenu", &designMenu)
        .StaticProperty("designPack", &designPack)
        .StaticProperty("audioPath", &audioPath)
        .StaticProperty("settingPath", &settingPath)
        .StaticProperty("scriptablePath", &scriptablePath)
        .StaticProperty("OutPath_Ab", &OutPath_Ab)
        .StaticProperty("OutPath_Ab_avatar", &OutPath_Ab_avatar)
        .StaticProperty("OutPath_Ab_scene", &OutPath_Ab_scene)
        .StaticProperty("OutPath_Ab_gui", &OutPath_Ab_gui)
        .StaticProperty("OutPath_Ab_mpc", &OutPath_Ab_mpc)
        .StaticProperty("OutPath_Ab_effect", &OutPath_Ab_effect)
        .StaticProperty("OutPath_Ab_audio", &OutPath_Ab_audio)
        .StaticProperty("OutPath_Ab_setting", &OutPath_Ab_setting);
}

}  // namespace kavrix
