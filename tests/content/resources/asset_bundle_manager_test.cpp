/*
 * Drives the bundle manager against a test host that can be told to fail, from the manifest to the
 * loaded asset. The manifest gives the known names and their hashes; LoadAssetBundle starts a
 * request or joins a running transfer, and the finished request hands out a handle. Requests,
 * handles and dependent bundles hold a bundle, and it expires some frames after the last one lets
 * go. Work moves on as frames run, so the tests wait with RunUntil or RunFrames before they look
 * at the outcome.
 */
#include <random>

#include "content/content_hooks.h"
#include "content/resources/download_bounds.h"
#include "content/resources/resources_path.h"
#include "engine/assets/asset_bundle_manifest.h"
#include "engine/assets/bundle_cache.h"
#include "engine/assets/text_asset.h"
#include "engine/base/files.h"
#include "engine/base/format.h"
#include "engine/scene/prefab.h"
#include "engine/web/transfer.h"
#include "pack/bundle_writer.h"
#include "support/game/content_test.h"

namespace kavrix::test {
namespace {

using testing::Contains;
using testing::HasSubstr;

// "top" refers to "middle", and that to "bottom".
const FileSet kSources{
    {"pack.json", R"({"builtIn": ["shipped"]})"},
    {"bundles/shipped.txt", "from the application"},
    {"bundles/a.txt", "text a"},
    {"bundles/b.txt", "text b"},
    {"bundles/c.txt", "text c"},
    {"bundles/top.prefab.json", R"({"children": [{"prefab": "middle:middle.prefab.json"}]})"},
    {"bundles/middle.prefab.json", R"({"children": [{"prefab": "bottom:bottom.prefab.json"}]})"},
    {"bundles/bottom.prefab.json", R"({"children": [{"name": "Leaf"}]})"},
};

// Lets a test write the manifest itself, so that it can vouch for junk or list a name that a
// normal build would not contain.
std::string ManifestBundle(std::span<const AssetBundleManifest::Entry> entries) {
    return pack::WriteBundle({pack::kPlatform},
                             {{AssetBundleManifest::kFileName, AssetBundleManifest::ToText(entries)}});
}

class Bundles : public ContentTest {
protected:
    void SetUp() override { Serve(kSources); }

    // Gives -1 when the bundle has no live state, which tells an expired bundle from a held one.
    // The name has to be in the current manifest, since at() throws otherwise.
    static int RefCount(const std::string& name) {
        const auto& state = bundles().mapBundles().at(name).wwwRef;
        return state ? state->refCount() : -1;
    }
    // Needs a request that succeeded, and a bundle whose text asset has the bundle's own name, as
    // a.txt has in bundle a.
    static std::string TextOf(const RequestFile& request) {
        return request.bundleOP()->Load<TextAsset>(request.GetBundleName())->text();
    }
    // Frames do not wait for a transfer that is stalled.
    void RunWhileStalled(int frames) {
        // The count is compared before it is lowered: with 5, the condition fails five times and
        // holds on the sixth check.
        ASSERT_TRUE(RunUntil([&] { return frames-- == 0; }));
    }
    // The cache holds only this many files, whole or partial.
    static int CachedFiles() {
        std::error_code missing;
        int count = 0;
        // With the error code, a cache folder that does not exist yet yields an empty walk, and so
        // a count of 0, instead of an exception.
        for (const auto& entry : std::filesystem::recursive_directory_iterator(BundleCache::directory(), missing)) {
            count += entry.is_regular_file();
        }
        return count;
    }
    // Drops what is in memory while the cache on disk stays, as between two runs of the
    // application.
    void Restart() {
        RestartEngine();
        StartBundleManager();
    }
};

TEST_F(Bundles, TheBuiltInCopyServesUntilTheHostHasOtherBytes) {
    EXPECT_TRUE(Fetch("shipped")->bIsLoadStreamingAsset);
    EXPECT_EQ(TextOf(*Fetch("Shipped")), "from the application");
    EXPECT_EQ(host().RequestCount("Android/shipped"), 0);

    // The new bytes have a new hash, so once the manifest is reloaded the built-in copy no longer
    // matches and the host is asked.
    content->Publish({{"bundles/shipped.txt", "patched"}});
    ReloadManifest();
    ResourcesPath::SetCDNVersion("17");
    const auto patched = Fetch("shipped");
    EXPECT_FALSE(patched->bIsLoadStreamingAsset);
    EXPECT_EQ(TextOf(*patched), "patched");
    EXPECT_EQ(host().requests().back(), "/Android/shipped?v=17");
}

TEST_F(Bundles, TheCacheServesTheNextRunUnlessItsEntryIsDamaged) {
    Fetch("a");
    Restart();
    EXPECT_EQ(TextOf(*Fetch("a")), "text a");
    EXPECT_EQ(host().RequestCount("Android/a"), 1);

    Restart();
    // The bytes of b are a sound bundle in the wrong place, so just a check against the hash of a
    // can tell. The write comes before the fetch, while a is not yet loaded.
    WriteFileAtomically(BundleCache::EntryPath("a", content->BundleHash("a")), content->BundleBytes("b"));
    EXPECT_EQ(TextOf(*Fetch("a")), "text a");
    EXPECT_EQ(host().RequestCount("Android/a"), 2);
}

TEST_F(Bundles, UnknownNamesGiveNoRequest) {
    EXPECT_EQ(bundles().LoadAssetBundle(""), nullptr);
    EXPECT_EQ(bundles().LoadAssetBundle("../a"), nullptr);
    bundles().InitMainManifest();
    // The manifest is being fetched again at this point, so even a name that was known before gets
    // no request.
    EXPECT_EQ(bundles().LoadAssetBundle("a"), nullptr);
}

TEST_F(Bundles, RequestsShareOneTransferAndTheBundleExpiresAfterItsLastHolder) {
    auto first = bundles().LoadAssetBundle("a");
    auto second = Fetch("a");
    EXPECT_TRUE(first->isDone());
    EXPECT_EQ(host().RequestCount("Android/a"), 1);
    auto handle = second->bundleOP();
    // The three holders are the two requests and the handle.
    EXPECT_EQ(RefCount("a"), 3);

    first->ImmDestroy();
    first = second = nullptr;
    RunFrames(3);
    EXPECT_EQ(RefCount("a"), 1);
    const auto text = handle->Load<TextAsset>("a");

    handle->ImmDestroy();
    RunFrames(1);
    EXPECT_EQ(RefCount("a"), -1);
    EXPECT_THAT(Logged(), Contains("a <color=red>expired</color>"));
    EXPECT_EQ(handle->Load("a"), nullptr);
    // Expiry closes the bundle, so its handle loads nothing more, but assets already loaded from
    // it live on. A new manifest is harsher and ends those too.
    EXPECT_TRUE(text->alive());
    EXPECT_EQ(TextOf(*Fetch("a")), "text a");
}

TEST_F(Bundles, ARequestWaitsForItsDependenciesAndHoldsThem) {
    host().SetFault("Android/bottom", Fault::Stall);
    auto top = bundles().LoadAssetBundle("top");
    // Progress covers the bundle's own transfer, so it reaches 1 while bottom is still stalled;
    // isDone also waits for the dependencies.
    ASSERT_TRUE(RunUntil([&] { return top->progress() == 1; }));
    RunWhileStalled(5);
    EXPECT_FALSE(top->isDone());

    host().SetFault("Android/bottom", Fault::None);
    ASSERT_TRUE(RunUntil([&] { return top->isDone(); }));
    // The four are the roots of top, middle and bottom, and the Leaf.
    EXPECT_EQ(top->bundleOP()->Load<Prefab>("top")->root().GetComponentsInChildren<Transform>(true).size(), 4);
    EXPECT_EQ(RefCount("bottom"), 1);

    top = nullptr;
    RunFrames(2);
    for (const char* name : {"top", "middle", "bottom"}) EXPECT_EQ(RefCount(name), -1) << name;
}

TEST_F(Bundles, AFailedDependencyFailsItsParent) {
    host().SetFault("Android/bottom", Fault::NotFound);

    // The message names bottom, where the failure began, and not middle, through which top refers
    // to it.
    EXPECT_EQ(Fetch("top")->error(), "Get Bundle Fail because dependency bottom fail");
    ExpectError("Android/bottom");
}

TEST_F(Bundles, TwoRequestsRunAtATime) {
    host().SetFault("Android/a", Fault::Stall);
    host().SetFault("Android/b", Fault::Stall);
    const auto a = bundles().LoadAssetBundle("a"), b = bundles().LoadAssetBundle("b"),
               c = bundles().LoadAssetBundle("c");
    // The limit does not hold back the transfer: the bytes of c arrive while a and b stall. What c
    // lacks is one of the two places, and it finishes once a gives one up.
    ASSERT_TRUE(RunUntil([&] { return c->progress() == 1; }));
    RunWhileStalled(5);
    EXPECT_EQ(RequestFile::nRequestedFiles(), 2);
    EXPECT_FALSE(c->isDone());

    host().SetFault("Android/a", Fault::None);
    EXPECT_TRUE(RunUntil([&] { return c->isDone(); }));
}

TEST_F(Bundles, EveryFailedTransferEndsInAnErrorWithNothingCached) {
    // Shortened so that the Stall round ends soon. The settings outlive the loop, hence the reset
    // after it.
    WebSettings::Current().stallTimeout = std::chrono::milliseconds(300);
    for (const Fault fault : {Fault::NotFound, Fault::ServerError, Fault::Cut, Fault::Stall, Fault::FlippedByte}) {
        SCOPED_TRACE(static_cast<int>(fault));
        host().SetFault("Android/a", fault);
        int failures = 0;
        auto request = bundles().LoadAssetBundle("a", [&](auto handle) { failures += handle == nullptr; });
        ASSERT_TRUE(RunUntil([&] { return request->isDone(); }));

        EXPECT_EQ(failures, 1);
        EXPECT_NE(request->error(), "");
        EXPECT_EQ(request->bundleOP(), nullptr);
        ExpectError("Fetch " + content->address() + "Android/a?v=, error = ");
        // Letting go of the failed request makes the next round start a transfer of its own. The
        // clean-up takes some frames, so the check for leftover state and partial files is a wait.
        request = nullptr;
        EXPECT_TRUE(RunUntil([] { return RefCount("a") == -1 && CachedFiles() == 0; }));
    }
    WebSettings::Current() = {};
    host().SetFault("Android/a", Fault::None);
    EXPECT_EQ(TextOf(*Fetch("a")), "text a");
}

TEST_F(Bundles, AnUnwritableCacheIsAnError) {
    // A plain file at this path keeps the cache folder from being created, so the download has
    // nowhere to go.
    WriteFileAtomically(BundleCache::directory(), "a file where the folder should be");

    EXPECT_NE(Fetch("a")->error(), "");
    ExpectError("Android/a");
}

TEST_F(Bundles, BytesThatAreNoBundleAreAnError) {
    const std::string junk = "the hash is right, but this is no archive";
    // The entry carries the hash of the junk itself, so the bytes pass that check and fail later,
    // when they are opened as a bundle.
    const std::vector<AssetBundleManifest::Entry> entries{{"junk", Hash128::Of(AsBytes(junk))}};
    host().Put("Android/junk", junk);
    host().Put("Android/Android", ManifestBundle(entries));
    ReloadManifest();

    EXPECT_THAT(Fetch("junk")->error(), HasSubstr("Unknown Error: Maybe serialized error"));
    ExpectError("ErrorMsg: ");
}

TEST_F(Bundles, AFailingCallbackStillFreesItsPlace) {
    const auto request = bundles().LoadAssetBundle("a", [](auto) { throw std::runtime_error("oops"); });

    ASSERT_TRUE(RunUntil([&] { return request->isDone(); }));
    ExpectError("cbFunc ErrorMsg: oops");
    // The exception is caught and logged, and the place is given back. The bundle itself loaded
    // well, and the request still holds it.
    EXPECT_EQ(RequestFile::nRequestedFiles(), 0);
    EXPECT_EQ(RefCount("a"), 1);
}

TEST_F(Bundles, ARequestReleasedInFlightStillServesThoseWhoShareIt) {
    // The callback of a released request must not run, though its transfer goes on for the request
    // that joins below.
    const auto released = bundles().LoadAssetBundle("top", [](auto) { ADD_FAILURE(); });
    RunFrames(1);
    released->ImmDestroy();

    EXPECT_EQ(Fetch("top")->error(), "");
    RunFrames(2);
    EXPECT_EQ(RequestFile::nRequestedFiles(), 0);
    for (const char* name : {"top", "middle", "bottom"}) EXPECT_EQ(RefCount(name), -1) << name;
}

TEST_F(Bundles, ANewManifestEndsEveryRequestAndUnloadsEveryAsset) {
    auto old = Fetch("a");
    const auto text = old->bundleOP()->Load("a");
    host().SetFault("Android/middle", Fault::Stall);
    int failures = 0;
    const auto count = [&](auto handle) { failures += handle == nullptr; };
    const auto running = bundles().LoadAssetBundle("top", count), waiting = bundles().LoadAssetBundle("b", count);
    RunWhileStalled(3);

    ReloadManifest();
    // Both unfinished requests get their callback with a null handle by the time the reload
    // returns.
    EXPECT_EQ(failures, 2);
    EXPECT_TRUE(running->isDone() && waiting->isDone());
    EXPECT_EQ(RequestFile::nRequestedFiles(), 0);
    EXPECT_FALSE(text->alive());

    const auto renewed = Fetch("a");
    // The old request belongs to the state before the reload. Letting it go must not lower the
    // count of the new one, which stays at 1.
    old = nullptr;
    EXPECT_EQ(RefCount("a"), 1);
}

TEST_F(Bundles, WithoutTheBuiltInManifestEverythingIsDownloaded) {
    std::filesystem::remove_all(Application::streamingAssetsPath());
    Restart();

    EXPECT_EQ(TextOf(*Fetch("shipped")), "from the application");
    EXPECT_EQ(host().RequestCount("Android/shipped"), 1);
}

TEST_F(Bundles, AManifestThatCannotBeHadOrTrustedEndsTheApplication) {
    const std::vector<AssetBundleManifest::Entry> unsafe{{"../../outside", content->BundleHash("a")}};
    // Spoils what the host serves, asks for the manifest again and reports whether the application
    // was told to quit with the manager still not ready. The errors differ from case to case, so
    // they are taken without a look at their text.
    const auto quitsAfter = [&](const std::function<void()>& spoil) {
        spoil();
        bool quit = false;
        ContentHooks::Instance().quitApp = [&] { quit = true; };
        bundles().InitMainManifest();
        const bool ended = RunUntil([&] { return quit; });
        TakeErrors();
        return ended && !bundles().IsReady();
    };

    EXPECT_TRUE(quitsAfter([&] { host().Put("Android/Android", "<html>a login page</html>"); }));
    // This one is a sound bundle, but it holds no manifest.
    EXPECT_TRUE(quitsAfter([&] { host().Put("Android/Android", content->BundleBytes("a")); }));
    EXPECT_TRUE(quitsAfter([&] { host().Put("Android/Android", ManifestBundle(unsafe)); }));
    // The faults come after the replaced bytes because a fault stays in force until it is changed,
    // and would hide whatever Put supplies.
    EXPECT_TRUE(quitsAfter([&] { host().SetFault("Android/Android", Fault::NotFound); }));
    EXPECT_TRUE(quitsAfter([&] {
        WebSettings::Current() = {.slowestRate = 1000, .slowWindow = std::chrono::milliseconds(200)};
        host().SetFault("Android/Android", Fault::Trickle);
    }));
}

// The padding of a manifest costs the host nothing, since it packs to almost nothing; it is refused before it unpacks.
TEST_F(Bundles, AManifestPastItsBoundEndsTheApplicationUnread) {
    const DownloadBound& bound = DownloadBounds::kMainManifest;
    const std::vector<AssetBundleManifest::Entry> entries{{"a", content->BundleHash("a")}};
    std::string padded = AssetBundleManifest::ToText(entries);
    // The spaces follow a manifest that is otherwise valid, so the size alone, one byte past the
    // bound, can be the cause of the refusal.
    padded.resize(bound.unpacked + 1, ' ');
    bool quit = false;
    ContentHooks::Instance().quitApp = [&] { quit = true; };
    const auto refused = [&](std::string_view manifest, std::string_view why) {
        host().Put("Android/Android", manifest);
        quit = false;
        bundles().InitMainManifest();
        EXPECT_TRUE(RunUntil([&] { return quit; }));
        EXPECT_FALSE(bundles().IsReady());
        ExpectError(why);
    };

    refused(pack::WriteBundle({pack::kPlatform}, {{AssetBundleManifest::kFileName, padded}}),
            Format("{0} alone has {1}", AssetBundleManifest::kFileName, bound.unpacked + 1));
    // This case meets the other bound, on the bytes transferred: one too many is refused whether
    // or not they form a bundle.
    refused(std::string(bound.bytes + 1, 'x'), Format("Refused the main manifest: more than {0} bytes", bound.bytes));

    host().Put("Android/Android", ManifestBundle(entries));
    ReloadManifest();
    EXPECT_EQ(TextOf(*Fetch("a")), "text a");
}

// Twice the room that 200,000 bundles take, with names of 30 letters and two dependencies each.
TEST(DownloadBoundsTest, LeaveRoomForALargeGame) {
    std::vector<AssetBundleManifest::Entry> entries;
    std::string sizes;
    for (int number = 0; number < 200'000; ++number) {
        const auto name = [](int n) { return Format("avatar/character_{0:D6}_variant", n); };
        // Number 6 depends on 3 and 2, for example. Low numbers may depend on themselves, which
        // does no harm, as the text is just measured and never loaded.
        entries.push_back({name(number), Hash128::Of(AsBytes(name(number))), {name(number / 2), name(number / 3)}});
        // An entry takes 40 bytes here, with sizes of seven digits, so the list comes to 8,000,000
        // bytes and twice that must stay below the bound.
        sizes += Format("{0}:{1},", entries.back().name, 1'000'000 + number);
    }
    const std::string text = AssetBundleManifest::ToText(entries);
    EXPECT_LT(text.size() * 2, DownloadBounds::kMainManifest.unpacked);
    EXPECT_LT(pack::WriteBundle({pack::kPlatform}, {{AssetBundleManifest::kFileName, text}}).size() * 2,
              DownloadBounds::kMainManifest.bytes);
    EXPECT_LT(sizes.size() * 2, DownloadBounds::kBundleSizeList.bytes);
}

TEST_F(Bundles, DamagedManifestsAndBundlesAlwaysComeToAnEnd) {
    // The fixed seed makes the same damage come up on each run, so a failing round can be
    // repeated.
    std::mt19937 random(7);
    const auto damaged = [&](std::string bytes) {
        // The mask runs from 1 to 255 and is never 0, so the chosen byte does change.
        bytes[random() % bytes.size()] ^= static_cast<char>(1 + random() % 255);
        // About one result in four is also cut short, to anything from no bytes at all to one less
        // than the full length.
        return random() % 4 ? bytes : bytes.substr(0, random() % bytes.size());
    };
    bool quit = false;
    ContentHooks::Instance().quitApp = [&] { quit = true; };
    for (int round = 0; round < 40; ++round) {
        // The manifest vouches for the damaged bytes, so they get past the hash check.
        const std::string bundle = damaged(content->BundleBytes("bottom"));
        const std::vector<AssetBundleManifest::Entry> entries{{"bottom", Hash128::Of(AsBytes(bundle))}};
        host().Put("Android/bottom", bundle);
        // Even rounds keep the manifest whole so that the damaged bundle is reached; odd rounds
        // damage both.
        host().Put("Android/Android", round % 2 ? damaged(ManifestBundle(entries)) : ManifestBundle(entries));
        quit = false;
        bundles().InitMainManifest();
        ASSERT_TRUE(RunUntil([&] { return quit || bundles().IsReady(); }));
        // Damage may leave a manifest that still loads but has lost or altered the name, and then
        // there is nothing to fetch.
        if (quit || !bundles().HaveBundleName("bottom")) continue;

        const auto request = Fetch("bottom");
        // Either outcome will do, but a request must end with an error or a bundle, never both or
        // neither.
        EXPECT_EQ(request->error().empty(), request->bundleOP() != nullptr);
        if (const auto handle = request->bundleOP()) handle->LoadAll();
    }
    TakeErrors();
}

}  // namespace
}  // namespace kavrix::test
