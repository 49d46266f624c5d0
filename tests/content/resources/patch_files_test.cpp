#include "content/resources/patch_files.h"

#include <httplib.h>

#include <random>
#include <thread>

#include "app/settings/config_general.h"
#include "content/resources/disk_space.h"
#include "content/resources/download_bounds.h"
#include "content/resources/res_mgr.h"
#include "content/resources/resources_path.h"
#include "core/time/date_time.h"
#include "engine/assets/text_asset.h"
#include "engine/base/application.h"
#include "engine/base/files.h"
#include "engine/base/format.h"
#include "engine/web/reachability.h"
#include "support/game/content_test.h"

namespace kavrix::test {
namespace {

using testing::ElementsAre;
using testing::Key;
using testing::StartsWith;
using enum VersionState;

const FileSet kSources{
    {"pack.json", R"({"builtIn": ["icon"], "minimumVersion": "1.9.9", "contentVersion": "7"})"},
    {"bundles/icon.bundle/a.txt", "icon"},
    {"bundles/sound.bundle/a.txt", "sound"},
    {"bundles/fx/fx_a.txt", "a"},
    {"bundles/fx/fx_b.txt", "b"},
};

// A static file server that knows nothing of this client: it serves its folder with the library's own file handling.
class PlainFileServer {
public:
    explicit PlainFileServer(const std::filesystem::path& folder) {
        std::filesystem::create_directories(folder);
        _server.set_keep_alive_max_count(1);  // an idle connection would hold up the end for seconds
        _server.set_mount_point("/", folder.string());
        _port = _server.bind_to_any_port("127.0.0.1");
        _thread = std::jthread([this] { _server.listen_after_bind(); });
        while (!_server.is_running()) std::this_thread::yield();
    }
    ~PlainFileServer() { _server.stop(); }

    std::string address() const { return "http://127.0.0.1:" + std::to_string(_port) + "/"; }

private:
    httplib::Server _server;
    int _port = 0;
    std::jthread _thread;
};

class Patching : public ContentTest {
protected:
    void SetUp() override {
        Serve(kSources);
        SetVersion("1.10.0");
    }

    static void SetVersion(const std::string& version) {
        ResourcesPath::SetCurVersion(version);
        ConfigGeneral::Loaded() = std::make_shared<ConfigGeneral>();
        ConfigGeneral::Loaded()->BundleVersion = version;
    }
    static void LoseNetwork() {
        Provide<Reachability>(std::make_shared<FixedReachability>(NetworkReachability::NotReachable));
    }

    VersionState Outcome(Routine (*load)(PatchFiles::Report)) {
        VersionState state = NotDone;
        bundles().StartCoroutine(load([&](VersionState reported) { state = reported; }));
        EXPECT_TRUE(RunUntil([&] { return state != NotDone; }));
        return state;
    }
    // What the scripts are told.
    std::string Check(void (AssetBundleManager::*check)()) {
        Lua("told = '' ProcessBase = {SetConnectCheckState = function(self, state) told = told .. (self or state) "
            "end}");
        (bundles().*check)();
        if (bundles().IsChecking()) bundles().CheckAppVersion();
        EXPECT_TRUE(RunUntil([] { return !bundles().IsChecking(); }));
        return Lua("return told").text();
    }
    static void RecordEveryHash() {
        for (const std::string& name : bundles().GetBundleNames("")) {
            ResMgr::Instance().UpdateBundleHash(name, bundles().GetBundleHash(name));
        }
    }
};

TEST_F(Patching, TheFourFilesOfAPackedHostAreRead) {
    const std::string stamp = std::to_string(static_cast<std::int64_t>(EpochTime::Current()));
    EXPECT_EQ(PatchFiles::FreshAddress("a"), "a?v=" + stamp);

    EXPECT_EQ(Outcome(PatchFiles::LoadPatchList), Done);
    EXPECT_THAT(host().requests().back(), StartsWith("/PatchHostList.xml?v=" + stamp));
    EXPECT_EQ(Lua("return ResourcesPath.PatchServerList").text(), content->address() + "ServerList.xml");
    EXPECT_EQ(Outcome(PatchFiles::LoadZvkVersion), Done);
    EXPECT_EQ(Outcome(PatchFiles::LoadVersion), Done);
    EXPECT_EQ(ResMgr::Instance().sVersionTag, "7");
    EXPECT_EQ(Outcome(PatchFiles::LoadBundleSize), Done);
    EXPECT_EQ(ResMgr::Instance().GetBundleSize("sound"), std::ssize(content->BundleBytes("sound")));
    EXPECT_NE(ResourcesPath::CDNVersion(), "");

    SetVersion("1.9.8");
    EXPECT_EQ(Outcome(PatchFiles::LoadZvkVersion), UpdateApp);
}

TEST_F(Patching, EveryFetchEndsWithAResult) {
    ASSERT_EQ(Outcome(PatchFiles::LoadPatchList), Done);
    for (const char* file : {"PatchHostList.xml", "AppVersionList.xml", "DefineVersion.xml", "Android/FileSize.txt"}) {
        host().Put(file, "<ver version='0.0.0' DefineVer='1'>");
    }
    EXPECT_EQ(Outcome(PatchFiles::LoadPatchList), UpdateApp);
    EXPECT_EQ(Outcome(PatchFiles::LoadZvkVersion), UpdateApp);
    EXPECT_EQ(Outcome(PatchFiles::LoadVersion), Error);
    EXPECT_EQ(Outcome(PatchFiles::LoadBundleSize), Error);
    const auto unreadable = [&](const DownloadBound& bound, const std::string& file) {
        return Format("Couldn't get {0} from {1}{2}: its content cannot be read", bound.file, host().address(), file);
    };
    EXPECT_THAT(TakeErrors(), ElementsAre(unreadable(DownloadBounds::kPatchHostList, "PatchHostList.xml"),
                                          unreadable(DownloadBounds::kAppVersionList, "AppVersionList.xml"),
                                          unreadable(DownloadBounds::kDefineVersionFile, "DefineVersion.xml"),
                                          unreadable(DownloadBounds::kBundleSizeList, "Android/FileSize.txt")));

    const std::string failure =
        Format("Couldn't get the patch host list PatchHostList.xml from {0}PatchHostList.xml: ", host().address());
    host().SetFault("PatchHostList.xml", Fault::NotFound);
    EXPECT_EQ(Outcome(PatchFiles::LoadPatchList), Error);
    EXPECT_THAT(TakeErrors(), ElementsAre(failure + "HTTP status 404"));
    host().SetFault("PatchHostList.xml", Fault::Stall);
    LoseNetwork();
    EXPECT_EQ(Outcome(PatchFiles::LoadPatchList), Error);
    EXPECT_THAT(TakeErrors(), ElementsAre(failure + "the network is not reachable"));
}

// At its bound a file is read; one byte more and it is refused unread, as a damaged one is.
TEST_F(Patching, AFilePastItsBoundIsRefusedAsADamagedOne) {
    const struct {
        const char* file;
        const DownloadBound& bound;
        Routine (*load)(PatchFiles::Report);
        VersionState refused;
    } cases[] = {
        {"PatchHostList.xml", DownloadBounds::kPatchHostList, PatchFiles::LoadPatchList, UpdateApp},
        {"AppVersionList.xml", DownloadBounds::kAppVersionList, PatchFiles::LoadZvkVersion, UpdateApp},
        {"DefineVersion.xml", DownloadBounds::kDefineVersionFile, PatchFiles::LoadVersion, Error},
        {"Android/FileSize.txt", DownloadBounds::kBundleSizeList, PatchFiles::LoadBundleSize, Error},
    };
    ASSERT_EQ(Outcome(PatchFiles::LoadPatchList), Done);
    for (const auto& [file, bound, load, refused] : cases) {
        const std::string text = *ReadFileText(host().folder() / file);
        host().Put(file, text + std::string(bound.bytes - text.size(), ' '));
        EXPECT_EQ(Outcome(load), Done) << file;
        host().Put(file, text + std::string(bound.bytes + 1 - text.size(), ' '));
        EXPECT_EQ(Outcome(load), refused) << file;
        EXPECT_THAT(TakeErrors(),
                    ElementsAre(Format("Couldn't get {0} from {1}{2}: The response is larger than {3} bytes",
                                       bound.file, host().address(), file, bound.bytes)));
        host().Put(file, text);
    }
    EXPECT_EQ(Check(&AssetBundleManager::CheckAppVersion), "2");
    host().Put("AppVersionList.xml", std::string(DownloadBounds::kAppVersionList.bytes + 1, ' '));
    EXPECT_EQ(Check(&AssetBundleManager::CheckAppVersion), "5");
    ExpectError("Couldn't get the application version list");
}

TEST_F(Patching, TheHostListChoosesTheHostByVersion) {
    EXPECT_EQ(ResourcesPath::PatchHost(), content->address());
    Lua("ResourcesPath.PatchHost = 'http://set/'");
    EXPECT_EQ(ResourcesPath::guiPath(), "http://set/Android/gui/");

    EXPECT_FALSE(PatchFiles::ParsingPatchList(R"(<list>
        <Patch AndroidBundleAddress="http://first/" AnnouncementAddress="http://news/" Version="ignored"/>
        <Patch AndroidBundleAddress="https://live/"/>
        <PatchPreview VersionAndroid="2.0.0" AndroidBundleAddress="http://preview/"/>
        <PatchOld VersionAndroid="1.10.0" AndroidBundleAddress="http://ignored/"/></list>)"));
    EXPECT_EQ(ResourcesPath::PatchHost(), "https://live/");
    EXPECT_EQ(ResourcesPath::PatchAnnounce(), "http://news/");
    EXPECT_EQ(ResourcesPath::PatchData()->Version + ResourcesPath::PatchDataOld()->PatchHostAndroid, "");
    EXPECT_TRUE(ResourcesPath::IsOldVersion());
    SetVersion("2.0.0");
    EXPECT_EQ(ResourcesPath::PatchHost(), "http://preview/");
}

TEST_F(Patching, OnlyWebAddressesAreTakenFromTheHostList) {
    ASSERT_EQ(Outcome(PatchFiles::LoadPatchList), Done);

    EXPECT_FALSE(PatchFiles::ParsingPatchList(R"(<Patch serverlistAddress="file:///etc/passwd"/>)"));
    EXPECT_EQ(ResourcesPath::PatchServerList(), "");
    ExpectError("serverlistAddress");
}

TEST_F(Patching, DamagedFilesAreRefusedOrReadButNeverThrow) {
    std::mt19937 random(11);
    for (const char* file : {"PatchHostList.xml", "AppVersionList.xml", "DefineVersion.xml", "Android/FileSize.txt"}) {
        const std::string whole = *ReadFileText(host().folder() / file);
        for (int round = 0; round < 100; ++round) {
            std::string text = round % 4 ? whole : whole.substr(0, 1 + random() % whole.size());
            for (int flips = 0; flips < 3; ++flips) text[random() % text.size()] = static_cast<char>(random());
            EXPECT_NO_THROW((PatchFiles::ParsingPatchList(text), PatchFiles::ParsingZvkVersion(text),
                             PatchFiles::ParsingVersionData(text), ResMgr::Instance().ParseBundleSizeFromString(text),
                             ResMgr::Instance().ParseBundleHashFromString(text)));
        }
    }
    TakeErrors();
}

TEST_F(Patching, OnlyWhatIsNeitherBuiltInNorCachedIsDownloaded) {
    ResMgr& resources = ResMgr::Instance();
    RecordEveryHash();
    const std::string stored = resources.ConvertBundleHashToString();
    FileSet changed = kSources;
    changed["bundles/sound.bundle/a.txt"] = changed["bundles/fx/fx_b.txt"] = changed["bundles/fx/fx_c.txt"] = "new";
    content->Publish(changed);
    ReloadManifest();
    ASSERT_TRUE(resources.ParseBundleHashFromString(stored));
    EXPECT_FALSE(resources.ParseBundleSizeFromString("icon:1,design:x"));
    ASSERT_TRUE(resources.ParseBundleSizeFromString("fx/fx_b:2147483648,fx/fx_c:2147483648,sound:1535,icon:1536"));

    BundleLedger::BundleSizes toDownload, toLoad;
    resources.CheckAllNeedDownloadFiles(toDownload, toLoad);
    EXPECT_THAT(toDownload, ElementsAre(Key("fx/fx_b"), Key("fx/fx_c"), Key("sound")));
    EXPECT_EQ(resources.NeedDownloadCount(), 3);  // the effects, the scenes as ever, and the sounds
    EXPECT_EQ(resources.FXBundleSize(), 4 << 20);
    EXPECT_GT(resources.TotalNeedBundleSize(), 4 << 20);
    EXPECT_EQ(resources.NeedLoadingCount(), 7);
    EXPECT_EQ(resources.TotalLoadBundleSize(), 1.5f);
    EXPECT_EQ(resources.GetBundleSizeinKB("sound"), 1);
    EXPECT_THAT(resources.GetSceneFileList(), ElementsAre("scene/scene_mpc", "scene/scene_navi"));

    EXPECT_FALSE(resources.ParseBundleHashFromString("design:" + content->BundleHash("design").ToString()));
    EXPECT_THAT(resources.GetNeedUpdateFileList("design"), ElementsAre("design"));
    EXPECT_THAT(resources.GetNeedUpdateFileList("icon"), ElementsAre());
}

TEST_F(Patching, TheVersionCheckTellsTheScriptsOnce) {
    const auto check = &AssetBundleManager::CheckAppVersion;
    ASSERT_EQ(Outcome(PatchFiles::LoadPatchList), Done);
    EXPECT_EQ(Check(check), "2");
    host().Put("AppVersionList.xml", R"(<v><ver/><ver version="1.2"/><ver version="1.10.1"/></v>)");
    EXPECT_EQ(Check(check), "1");
    host().Put("AppVersionList.xml", "<v><ver");
    EXPECT_EQ(Check(check), "5");
    host().SetFault("AppVersionList.xml", Fault::Stall);
    LoseNetwork();
    EXPECT_EQ(Check(check), "5");
    ExpectError("AppVersionList.xml: the network is not reachable");
}

TEST_F(Patching, TheReconnectCheckNoticesEveryChangedBundleButTheSounds) {
    const auto check = &AssetBundleManager::InitCheckMainManifest;
    RecordEveryHash();
    EXPECT_EQ(Check(check), "4");
    const struct {
        const char* file;
        const char* told;
    } cases[] = {
        {"bundles/sound.bundle/a.txt", "4"},  // the single sound bundle is no part of the check
        {"bundles/icon.bundle/a.txt", "3"},
        {"bundles/avatar/new.txt", "3"},
    };
    for (const auto& [file, told] : cases) {
        FileSet changed = kSources;
        changed[file] = "changed";
        content->Publish(changed);
        EXPECT_EQ(Check(check), told) << file;
    }
    EXPECT_FALSE(bundles().HaveBundleName("avatar/new"));

    host().Put("Android/Android", "no bundle");
    EXPECT_EQ(Check(check), "5");
    ExpectError(Format("Couldn't get the main manifest from {0}Android/Android: Couldn't open", host().address()));
    host().SetFault("Android/Android", Fault::Stall);
    LoseNetwork();
    EXPECT_EQ(Check(check), "5");
    ExpectError("Android/Android: the network is not reachable");
}

TEST_F(Patching, AFailingScriptDoesNotBlockLaterChecks) {
    Lua("ProcessBase = {SetConnectCheckState = function() error('oops') end}");
    bundles().InitCheckMainManifest();

    EXPECT_TRUE(RunUntil([] { return !bundles().IsChecking(); }));
    ExpectError("oops");
}

TEST_F(Patching, AnyStaticFileServerCanBeTheHost) {
    const PlainFileServer server(temp / "plain");
    FileSet sources = kSources;
    sources["scripts/Main.lua"] = "return 'hello'";
    const pack::PackedContent packed = pack::Pack(sources, {.baseAddress = server.address()});
    pack::WriteFolder(temp / "plain", packed.host);
    pack::WriteFolder(Application::dataPath(), packed.app);
    const std::size_t askedOfTheSampleHost = host().requests().size();
    RestartEngine();
    StartBundleManager();
    SetVersion("1.10.0");

    for (const auto load :
         {PatchFiles::LoadPatchList, PatchFiles::LoadZvkVersion, PatchFiles::LoadVersion, PatchFiles::LoadBundleSize}) {
        EXPECT_EQ(Outcome(load), Done);
    }
    EXPECT_EQ(ResourcesPath::PatchHost(), server.address());
    EXPECT_EQ(Fetch("sound")->bundleOP()->Load<TextAsset>("a")->text(), "sound");
    EXPECT_EQ(Fetch("fx/fx_b")->bundleOP()->Load<TextAsset>("fx_b")->text(), "b");
    EXPECT_EQ(Fetch("unload")->error(), "");
    EXPECT_EQ(host().requests().size(), askedOfTheSampleHost);
}

TEST(FreeSpace, IsUnknownWithoutAPath) {
    EXPECT_EQ(DiskSpace::GetFreeSpace(""), -1);
    EXPECT_GT(DiskSpace::GetFreeSpace(std::filesystem::temp_directory_path()), 0);
}

}  // namespace
}  // namespace kavrix::test
