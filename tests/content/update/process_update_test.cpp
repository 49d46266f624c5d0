#include <set>

#include "app/lua/lua_manager.h"
#include "app/services/device_reports.h"
#include "app/settings/config_mgr.h"
#include "app/shell/scene_entry.h"
#include "content/resources/disk_space.h"
#include "content/resources/res_mgr.h"
#include "content/update/storage_permission.h"
#include "desktop/services/desktop_services.h"
#include "engine/assets/bundle_cache.h"
#include "engine/base/files.h"
#include "engine/base/text.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "engine/device/url_opener.h"
#include "engine/web/reachability.h"
#include "engine/web/transfer.h"
#include "net/net_receiver_lua.h"
#include "support/game/shell_test.h"
#include "ui/windows/wnd_form_loading_screen.h"
#include "world/map/map_manager.h"

namespace kavrix::test {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::IsSupersetOf;

struct OpenedAddresses : UrlOpener {
    void Open(const std::string& address) override { all.push_back(address); }
    std::vector<std::string> all;
};

struct FixedDiskSpace : DiskSpace {
    explicit FixedDiskSpace(std::int64_t bytes) : free(bytes) {}
    std::int64_t FreeSpace(const std::filesystem::path&) const override { return free; }
    std::int64_t free;
};

// Bytes that do not compress, so that the bundle has a size in kilobytes.
std::string Noise(int kilobytes) {
    std::string noise;
    for (std::uint32_t state = kilobytes; std::ssize(noise) < kilobytes * 1024;) {
        state = state * 1664525 + 1013904223;
        noise += static_cast<char>(state >> 24);
    }
    return noise;
}

class ProcessUpdateTest : public ShellTest {
protected:
    static FileSet Sources() {
        FileSet sources = SmallApplication();
        sources["bundles/fx/fx_a.bundle/a.bytes"] = Noise(3);
        sources["bundles/fx/fx_b.bundle/b.bytes"] = Noise(4);
        sources["bundles/scene/scene_mpc.bundle/town.bytes"] = Noise(2);
        return sources;
    }

    // A new run of the installed application, up to the tap on its title.
    void Launch(PermissionAnswer storage = PermissionAnswer::Granted) {
        RestartEngine();
        WebSettings::Current() = web;
        if (!content) Install(Sources());
        services = &InstallDesktopServices();
        services->permissions().Set(DesktopPermissions::kReadStorage, storage);
        Provide<UrlOpener>(opened);
        network = std::make_shared<FixedReachability>(NetworkReachability::ReachableViaLocalAreaNetwork);
        Provide<Reachability>(network);
        StartToTitle();
        DeviceReports::Current().shortcut = std::exchange(shortcut, {});
        Tap("Start");
    }

    // Confirms a download and runs on. Answers "login", or the title of the box that came in its place.
    std::string RunToEnd() {
        const auto stops = [this] {
            if (const auto label = GameObject::Find("_BarText")) barTexts.insert(label->GetComponent<Text>()->text());
            return CurrentProcess() == EProcID::ProcessLoginGame || GameObject::Find("Close") ||
                   GameObject::Find("Download");
        };
        if (!RunUntil(stops, 0.1f)) return "endless";
        if (GameObject::Find("Close")) return TextOf("_CheckTitle");
        if (!GameObject::Find("Download")) return "login";
        ++confirmations;
        Tap("Download");
        return RunToEnd();
    }

    void ExpectQuitAfter(std::string_view button) {
        RunFrames(5);
        EXPECT_FALSE(Application::quitRequested());
        Tap(button);
        RunFrames(5);
        EXPECT_TRUE(Application::quitRequested());
    }

    static std::string TextOf(std::string_view name) { return GameObject::Find(name)->GetComponent<Text>()->text(); }
    TestHost& host() { return content->host(); }

    DesktopServices* services = nullptr;
    std::shared_ptr<OpenedAddresses> opened = std::make_shared<OpenedAddresses>();
    std::shared_ptr<FixedReachability> network;
    WebSettings web;  // of each run
    std::set<std::string> barTexts;
    int confirmations = 0;
    std::optional<QuickAction> shortcut;  // of the next launch
};

TEST_F(ProcessUpdateTest, DownloadsOnlyWhatHasChangedSinceTheLastStart) {
    const auto downloads = [this] {
        return std::vector{host().RequestCount("Android/unload"), host().RequestCount("Android/fx/fx_a"),
                           host().RequestCount("Android/fx/fx_b"), confirmations};
    };
    Launch();
    ASSERT_EQ(RunToEnd(), "login");
    EXPECT_THAT(downloads(), ElementsAre(1, 1, 1, 1));
    EXPECT_THAT(barTexts, IsSupersetOf({"download 1/10", "folder 7/10", "folder 8/10"}));
    EXPECT_THAT(Logged(), Contains(HasSubstr("Sec in ProcessUpdate:Scene Prefab ")));
    EXPECT_TRUE(ConfigMgr::Instance().GetConfigVarBool(ConfigVar::IsInstalled));

    Launch();
    ASSERT_EQ(RunToEnd(), "login");
    EXPECT_THAT(downloads(), ElementsAre(1, 1, 1, 1));
    EXPECT_TRUE(MapManager::Instance().GetMpcData("town"));
    EXPECT_TRUE(ResMgr::Instance().IconBundleOP);

    FileSet newer = Sources();
    newer["bundles/fx/fx_b.bundle/b.bytes"] = Noise(5);
    content->Publish(newer);
    Launch();
    ASSERT_EQ(RunToEnd(), "login");
    EXPECT_THAT(downloads(), ElementsAre(1, 1, 2, 2));

    ConfigMgr::Instance().SetConfigVarBool(ConfigVar::ClearCache, true);
    Launch();
    ASSERT_EQ(RunToEnd(), "login");
    EXPECT_THAT(downloads(), ElementsAre(2, 2, 3, 3));
    EXPECT_FALSE(ConfigMgr::Instance().GetConfigVarBool(ConfigVar::ClearCache));

    shortcut.emplace().type = "ShortCut1";
    Launch();
    ASSERT_EQ(RunToEnd(), "login");
    EXPECT_THAT(downloads(), ElementsAre(3, 3, 4, 4));
}

TEST_F(ProcessUpdateTest, ARelaunchReachesTheLoginWithNewScripts) {
    Launch();
    ASSERT_EQ(RunToEnd(), "login");
    Lua("old = true");
    NetReceiverLua::Instance().AutoConnectFail();
    WndForm_LoadingScreen::SetShowLoading(false);
    RunSeconds(1);
    Tap("Start");
    ASSERT_EQ(RunToEnd(), "login");
    EXPECT_TRUE(Lua("return old").IsNil());
    EXPECT_EQ(Main::Instance()->GetComponents<LuaManager>().size(), 1u);
    EXPECT_EQ(host().RequestCount("Android/unload"), 1);
}

TEST_F(ProcessUpdateTest, DecliningTheDownloadQuitsBeforeAnyBundle) {
    Launch();
    ASSERT_TRUE(RunUntil([] { return static_cast<bool>(GameObject::Find("Decline")); }));
    ExpectQuitAfter("Decline");
    EXPECT_EQ(host().RequestCount("Android/unload"), 0);
}

TEST_F(ProcessUpdateTest, EveryFailureOfTheHostEndsInTheErrorBox) {
    struct Case {
        const char* path;
        const char* text;  // in place of the file; without one the file is damaged on its way
        const char* error;
    };
    Install(Sources());
    for (const Case& each : {Case{"PatchHostList.xml", R"(<a><Patch AndroidBundleAddress=""/></a>)", "LoadPatchList"},
                             {"AppVersionList.xml", nullptr, "LoadAppVersion"},
                             {"DefineVersion.xml", "<versions/>", "LoadVersionState"},
                             {"Android/FileSize.txt", "unload:many,CDNVersion:1", "LoadBundleSizeState"},
                             {"Android/unload", nullptr, "Error, LuaScript"},
                             {"Android/fx/fx_b", nullptr, "Error, fx fx/fx_b"}}) {
        SCOPED_TRACE(each.path);
        const std::string intact = *ReadFileText(host().folder() / each.path);
        each.text ? host().Put(each.path, each.text) : host().SetFault(each.path, Fault::Cut);
        Launch();
        EXPECT_EQ(RunToEnd(), "error");
        EXPECT_THAT(TakeErrors(), Contains(HasSubstr(each.error)));
        ExpectQuitAfter("Close");
        EXPECT_THAT(ConfigMgr::Instance().GetConfigVarStr(ConfigVar::CachedBundleHash), IsEmpty());
        host().Put(each.path, intact);
        host().SetFault(each.path, Fault::None);
    }
    EXPECT_THAT(opened->all, IsEmpty());
}

TEST_F(ProcessUpdateTest, AHostThatTricklesOrNeverStopsEndsInTheErrorBoxWithNothingLeftInTheCache) {
    web = {.slowestRate = 1000, .slowWindow = std::chrono::milliseconds(200)};
    Install(Sources());
    const auto incoming = [] {
        std::error_code missing;
        const std::filesystem::directory_iterator files(BundleCache::directory() / "incoming", missing);
        return std::distance(begin(files), end(files));
    };
    for (const auto& [path, fault, error] :
         {std::tuple{"PatchHostList.xml", Fault::Trickle, "LoadPatchList"},
          {"Android/FileSize.txt", Fault::Trickle, "LoadBundleSizeState"},
          {"Android/unload", Fault::Trickle, "Error, LuaScript Timeout was reached"},
          {"Android/unload", Fault::Endless, "Error, LuaScript Refused the bundle unload: more than"},
          {"Android/fx/fx_b", Fault::Endless, "Error, fx fx/fx_b Refused the bundle fx/fx_b: more than"}}) {
        SCOPED_TRACE(path);
        host().SetFault(path, fault);
        Launch();
        EXPECT_EQ(RunToEnd(), "error");
        EXPECT_THAT(TakeErrors(), Contains(HasSubstr(error)));
        EXPECT_EQ(incoming(), 0);
        ExpectQuitAfter("Close");
        host().SetFault(path, Fault::None);
    }
}

// The log tells where each file was asked for and why it did not come, once; the steps add which of them failed.
TEST_F(ProcessUpdateTest, AFileThatCannotBeHadIsLoggedWithItsAddressAndReasonBeforeTheErrorBox) {
    web = {.slowestRate = 1000, .slowWindow = std::chrono::milliseconds(200)};
    Install(Sources());
    const std::string patchList = "Couldn't get the patch host list PatchHostList.xml from " + host().address();
    const std::string manifest = "Couldn't get the main manifest from " + host().address();
    const std::string sizes = "Couldn't get the bundle size list FileSize.txt from " + host().address();
    // Half of the list still reads as a list, of fewer and smaller bundles and without its CDN version.
    const std::string packedSizes = Pack(*ReadFileText(host().folder() / "Android/FileSize.txt"), Packing::Gzip);
    const std::tuple<const char*, std::function<void()>, std::vector<std::string>> cases[] = {
        {"PatchHostList.xml",
         [&] { host().SetFault("PatchHostList.xml", Fault::Trickle); },
         {patchList + "PatchHostList.xml: Timeout was reached: less than 200 bytes arrived in 0.2 s",
          "==== Error, LoadPatchList Error ===="}},
        {"PatchHostList.xml",
         [&] { host().Redirect("PatchHostList.xml", "/PatchHostList.xml"); },
         {patchList + "PatchHostList.xml: Number of redirects hit maximum amount: Maximum (10) redirects followed",
          "==== Error, LoadPatchList Error ===="}},
        {"Android/Android",
         [&] { host().SetFault("Android/Android", Fault::NotFound); },
         {"==== Main Bundle Path Error ==== " + manifest + "Android/Android: HTTP status 404"}},
        {"Android/FileSize.txt",
         [&] {
             host().Put("Android/FileSize.txt", packedSizes.substr(0, packedSizes.size() / 2));
             host().SetContentEncoding("Android/FileSize.txt", "gzip");
         },
         {sizes + "Android/FileSize.txt: The coded body ended early, before the end of its gzip stream",
          "==== Error, LoadBundleSizeState Error ===="}},
        {"Android/Android",
         [&] { host().SetContentEncoding("Android/Android", "gzip"); },
         {"==== Main Bundle Path Error ==== " + manifest +
          "Android/Android: The body's coding cannot be decoded: its gzip stream is damaged (incorrect header check)"}},
    };
    for (const auto& [path, spoil, errors] : cases) {
        SCOPED_TRACE(errors.front());
        const std::string intact = *ReadFileText(host().folder() / path);
        spoil();
        Launch();
        EXPECT_EQ(RunToEnd(), "error");
        EXPECT_THAT(TakeErrors(), testing::ElementsAreArray(errors));
        ExpectQuitAfter("Close");
        host().Put(path, intact);
        host().SetFault(path, Fault::None);
        host().SetContentEncoding(path, "");
        host().Redirect(path, "");
    }
}

// What the sizes list states for the bundles to fetch must fit where the cache is kept; a host that states a terabyte
// for a bundle and then sends without end is refused before a byte of it.
TEST_F(ProcessUpdateTest, ADownloadThatCannotFitShowsTheErrorBoxInPlaceOfTheQuestion) {
    Install(Sources());
    Launch();
    ASSERT_TRUE(RunUntil([] { return static_cast<bool>(GameObject::Find("Download")); }));
    const std::int64_t needed = ResMgr::Instance().TotalNeedBundleBytes();
    const std::int64_t script = ResMgr::Instance().GetBundleSize("unload");
    ASSERT_GT(needed, 0);
    const std::string sizes = *ReadFileText(host().folder() / "Android/FileSize.txt");
    constexpr std::int64_t kTerabyte = std::int64_t{1} << 40;

    const std::tuple<std::string, std::int64_t, std::int64_t> refused[] = {
        {sizes, needed, needed - 1},
        {sizes + Format(",unload:{0}", kTerabyte), needed - script + kTerabyte, std::int64_t{64} << 30},
    };
    for (const auto& [listed, total, free] : refused) {
        SCOPED_TRACE(free);
        host().Put("Android/FileSize.txt", listed);
        host().SetFault("Android/unload", Fault::Endless);
        Launch();
        Provide<DiskSpace>(std::make_shared<FixedDiskSpace>(free));
        EXPECT_EQ(RunToEnd(), "error");
        EXPECT_EQ(confirmations, 0);
        EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(HasSubstr("space"), HasSubstr(Format("needs {0} bytes", total)),
                                                    HasSubstr(Format("{0} bytes free", free)))));
        ExpectQuitAfter("Close");
        EXPECT_EQ(host().RequestCount("Android/unload"), 0);
    }

    host().Put("Android/FileSize.txt", sizes);
    host().SetFault("Android/unload", Fault::None);
    Launch();
    Provide<DiskSpace>(std::make_shared<FixedDiskSpace>(needed));
    EXPECT_EQ(RunToEnd(), "login");
    EXPECT_EQ(confirmations, 1);
}

// Bounds and hashes hold for the decoded bytes, whether the host was asked to compress or did so unasked.
TEST_F(ProcessUpdateTest, AHostThatCompressesIsReadAsIfItHadNot) {
    Install(Sources());
    for (const Compression compression : {Compression::WhenAsked, Compression::Always}) {
        host().SetCompression(compression);
        const int compressed = host().CompressedCount();
        const int asked = std::ssize(host().requests());
        ConfigMgr::Instance().SetConfigVarBool(ConfigVar::ClearCache, true);
        Launch();
        EXPECT_EQ(RunToEnd(), "login");
        const int sent = std::ssize(host().requests()) - asked;
        EXPECT_GT(sent, 5);
        EXPECT_EQ(host().CompressedCount() - compressed, sent);
    }
}

TEST_F(ProcessUpdateTest, ALostNetworkEndsInTheErrorBox) {
    Install(Sources());
    host().SetFault("Android/fx/fx_a", Fault::Stall);
    Launch();
    ASSERT_TRUE(RunUntil([] { return static_cast<bool>(GameObject::Find("Download")); }));
    Tap("Download");
    ASSERT_TRUE(RunUntil([this] { return host().RequestCount("Android/fx/fx_a") == 1; }));
    network->SetState(NetworkReachability::NotReachable);
    EXPECT_EQ(RunToEnd(), "error");
    host().SetFault("Android/fx/fx_a", Fault::None);
}

TEST_F(ProcessUpdateTest, AnOutdatedApplicationIsSentToItsUpdate) {
    Install(Sources());
    host().Put("AppVersionList.xml", R"(<versions><ver version="1.3.0"/></versions>)");
    Launch();
    EXPECT_EQ(RunToEnd(), "update");
    ExpectQuitAfter("Close");

    const std::string old = R"(<PatchOld VersionAndroid="1.2.0" AndroidVersionAddress="https://new.test/"/>)";
    const std::string list = *ReadFileText(host().folder() / "PatchHostList.xml");
    host().Put("PatchHostList.xml", Replace(list, "</PatchHostList>", old + "</PatchHostList>"));
    Launch();
    EXPECT_EQ(RunToEnd(), "update");
    ExpectQuitAfter("Close");
    EXPECT_THAT(opened->all, ElementsAre("market://details?id=kavrix", "https://new.test/"));
}

TEST_F(ProcessUpdateTest, ScriptsThatCannotStartEndInTheErrorBox) {
    Install(Sources());
    for (const auto& [script, error] :
         {std::pair{"scripts/Main.lua", "typo"}, {"scripts/Unused.lua", "never required"}}) {
        FileSet sources = Sources();
        sources[script] = "error('typo')";
        content->Publish(sources);
        Launch();
        EXPECT_EQ(RunToEnd(), "error");
        ExpectError(error);
    }
    EXPECT_THAT(barTexts, Contains("scripts 2/3"));
}

TEST_F(ProcessUpdateTest, AScriptBundleWithoutItsListOrWithADamagedOneEndsInTheErrorBox) {
    using Handle = std::shared_ptr<AssetBundleOP> ResMgr::*;
    // The key of the only script is too short to read its name with.
    FileSet sources = Sources();
    sources["bundles/uitexture.bundle/filelist.asset.json"] =
        R"({"type": "LuaFileListHolder", "files": [{"data1": "lost", "data2": "BQ==", "data3": "Yg=="}]})";
    Install(sources);
    for (const auto& [standIn, error] : {std::pair<Handle, const char*>{&ResMgr::FontBundleOP, "no file list"},
                                         {&ResMgr::MainUIBundleOP, "file list is damaged"}}) {
        SCOPED_TRACE(error);
        Launch();
        ASSERT_TRUE(RunUntil([] { return static_cast<bool>(GameObject::Find("Download")); }));
        Tap("Download");
        ResMgr& resources = ResMgr::Instance();
        ASSERT_TRUE(RunUntil([&] { return resources.*standIn != nullptr; }));
        resources.LuaBundleOP = resources.*standIn;
        EXPECT_EQ(RunToEnd(), "error");
        EXPECT_THAT(TakeErrors(), Contains(HasSubstr(error)));
        ExpectQuitAfter("Close");
        ConfigMgr::Instance().SetConfigVarBool(ConfigVar::ClearCache, true);  // so that the next start downloads
    }
}

TEST_F(ProcessUpdateTest, ARefusedPermissionIsAskedForAgainAndAGrantRestarts) {
    Launch(PermissionAnswer::Refused);
    RunFrames(2);
    EXPECT_FALSE(GameObject::Find("Leave"));
    Tap("Agree");
    RunFrames(3);
    EXPECT_EQ(TextOf("Heading"), "請求許可");

    services->permissions().Set(DesktopPermissions::kReadStorage, PermissionAnswer::GrantedWhenAsked);
    Tap("Agree");
    RunFrames(3);
    EXPECT_EQ(TextOf("Heading"), "提示");
    ExpectQuitAfter("Agree");
    EXPECT_TRUE(services->restartRequested());
    EXPECT_THAT(host().requests(), IsEmpty());
}

TEST_F(ProcessUpdateTest, AnUnknownPermissionStateQuitsWithoutARestart) {
    Launch(PermissionAnswer::Refused);
    RunFrames(2);
    StoragePermission::Current().iConfirm_READ_EXTERNAL_STORAGE = 7;
    ExpectQuitAfter("Agree");
    EXPECT_FALSE(services->restartRequested());
}

TEST_F(ProcessUpdateTest, APermissionRefusedForGoodLeadsToTheSettingsPage) {
    Launch(PermissionAnswer::RefusedForGood);
    RunFrames(2);
    Tap("Agree");
    RunFrames(3);
    EXPECT_EQ(TextOf("Heading"), "溫馨提醒");
    Tap("Agree");
    ExpectQuitAfter("Leave");
    EXPECT_EQ(services->permissions().settingsPagesOpened(), 1);
    EXPECT_FALSE(services->restartRequested());
}

}  // namespace
}  // namespace kavrix::test
