// Where content lives: the patch host, the records of its host list, the platform's folder and the folders that
// bundles are named under.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "content/resources/patch_host_data.h"

namespace kavrix {

// The inline getters build their strings anew on each call from the current version, the records
// and the host, so a change made through a setter or a newly fetched record shows in the next call
// and not in strings already handed out. Folder pieces carry their own trailing slash, because
// they are joined by plain concatenation.
class ResourcesPath : public Object {
public:
    static constexpr std::string_view ASSETSFOLDER = "Assets";
    static constexpr std::string_view LANGUAGE = "big5";

    // The "?v=" of bundle downloads.
    static const std::string& CDNVersion();
    static void SetCDNVersion(std::string version);
    // The application's version, which chooses between the records.
    static const std::string& CurVersion();
    static void SetCurVersion(std::string version);

    static const std::shared_ptr<PatchHostData>& PatchData();
    static const std::shared_ptr<PatchHostData>& PatchDataPreview();
    static const std::shared_ptr<PatchHostData>& PatchDataOld();
    // The application's version is compared with VersionAndroid whatever the platform. The record
    // is dereferenced without a test, so it has to exist before this or any getter built on
    // Selected() is called.
    static bool IsPreviewVersion() { return CurVersion() == PatchDataPreview()->VersionAndroid; }
    // Selected() does not ask this; it is for callers that turn an outdated application away, as
    // DownloadTasks does once the patch list is there.
    static bool IsOldVersion() { return CurVersion() == PatchDataOld()->VersionAndroid; }
    static void ShowPatchData();

    // This and the getters below copy the field out of the chosen record, so the string stays
    // valid when the record is replaced later.
    static std::string PatchHostAndroid() { return Selected().PatchHostAndroid; }
    static std::string PatchHostIOS() { return Selected().PatchHostIOS; }
    static std::string PatchAndroidVersion() { return Selected().PatchAndroidVersion; }
    static std::string PatchIOSVersion() { return Selected().PatchIOSVersion; }
    static std::string PatchAnnounce() { return Selected().PatchAnnounce; }
    static std::string PatchDefineVersion() { return Selected().PatchDefineVersion; }
    static std::string PatchServerList() { return Selected().PatchServerList; }

    // The host list's host; failing that the one set here; failing that the project's default.
    static std::string PatchHost();
    static void SetPatchHost(std::string host);

    static std::string GetPlatformName();
    static std::string GetAbPath();
    static std::string GetAbOutPath();
    static std::string OutputPath();
    static void SetOutputPath(std::string path);

    // These are prefixes of bundle names and carry no host: SceneBundles asks for ScenePath() +
    // sceneName, so a scene "Town" becomes "scene/Town". mpcPath and naviPath end without a slash.
    static std::string avatarPath() { return "avatar/"; }
    static std::string ScenePath() { return "scene/"; }
    static std::string effectPath() { return "fx/"; }
    static std::string decalPath() { return "decal/"; }
    static std::string soundPath() { return "sound/"; }
    static std::string mpcPath() { return "scene/scene_mpc"; }
    static std::string naviPath() { return "scene/scene_navi"; }
    static std::string languageRelatePath() { return std::string(LANGUAGE) + "/"; }
    static std::string designAsset() { return std::string(ASSETSFOLDER) + "/_design/xls_pack/"; }

    // From here on the folders are full addresses on the patch host, put together by OnHost.
    static std::string guiPath() { return OnHost("gui/"); }
    static std::string avatarMenu() { return OnHost("avatar/"); }
    static std::string designMenu() { return OnHost("_design/xls_output/"); }
    static std::string designPack() { return OnHost("design/xls_pack/"); }
    static std::string audioPath() { return OnHost("audio/"); }
    static std::string settingPath() { return OnHost("designdata/setting/"); }
    static std::string scriptablePath() { return OnHost("scriptable/"); }

    // The root of the output folders below. No separator is added, so a slash between the two
    // parts has to come from one of them.
    static std::string OutPath_Ab() { return OutputPath() + GetAbOutPath(); }
    static std::string OutPath_Ab_avatar() { return OutPath_Ab() + "avatar/"; }
    static std::string OutPath_Ab_scene() { return OutPath_Ab() + "scene/"; }
    static std::string OutPath_Ab_gui() { return OutPath_Ab() + "gui/"; }
    static std::string OutPath_Ab_mpc() { return OutPath_Ab() + "mpc/"; }
    static std::string OutPath_Ab_effect() { return OutPath_Ab() + "effect/"; }
    static std::string OutPath_Ab_audio() { return OutPath_Ab() + "audio/"; }
    static std::string OutPath_Ab_setting() { return OutPath_Ab() + "designdata/setting/"; }

    static void Describe(Type<ResourcesPath>& type);

private:
    // Only the preview record is told apart by version; every other version, an old one included,
    // gets PatchData().
    static const PatchHostData& Selected() { return IsPreviewVersion() ? *PatchDataPreview() : *PatchData(); }
    static std::string OnHost(const char* folder) { return PatchHost() + GetAbPath() + folder; }
};

}  // namespace kavrix
