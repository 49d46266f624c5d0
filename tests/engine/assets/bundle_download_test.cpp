/*
 * Downloads bundles from a test host or from the built-in copy and checks what ends up in the
 * cache folder. Cached takes a name and a hash and keeps what matches them, while Plain takes size
 * bounds. A failed transfer shows in error(), but bytes that arrive well and are no acceptable
 * bundle throw from assetBundle(). Tests count the host's requests to tell a cache hit from a
 * fetch.
 */
#include "engine/assets/bundle_download.h"

#include "engine/assets/asset_bundle.h"
#include "engine/assets/asset_bundle_manifest.h"
#include "engine/assets/bundle_cache.h"
#include "engine/assets/text_asset.h"
#include "engine/assets/zip_archive.h"
#include "engine/base/files.h"
#include "engine/base/format.h"
#include "engine/base/jobs.h"
#include "engine/web/download.h"
#include "pack/bundle_writer.h"
#include "sample_assets.h"

namespace kavrix::test {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using testing::AllOf;
using testing::HasSubstr;

// The first number limits the bytes that arrive, the second the size once unpacked.
constexpr SizeBound kAnySize{Download::kLargestBody, ZipArchive::kUnbounded};

class BundleDownloadTest : public AssetsTest {
protected:
    // Reads the hash and the size from content at each call, so after a Publish it asks for the
    // new version.
    std::shared_ptr<BundleDownload> StartIcons() {
        return BundleDownload::Cached(DownloadSource::Web(content.BundleUrl("icon")), "icon",
                                      content.BundleHash("icon"), content.BundleBytes("icon").size());
    }
    std::string FetchIconText() {
        const auto bundle = Await(StartIcons())->assetBundle();
        return bundle ? bundle->LoadAsset<TextAsset>("a")->text() : "";
    }
    int Fetches() { return content.host().RequestCount("Android/icon"); }

    static std::vector<fs::path> CachedFiles() {
        std::vector<fs::path> files;
        std::error_code missing;
        // With the error code a missing folder gives an empty walk instead of an exception, so a
        // cache never written counts as no files.
        for (const auto& entry : fs::recursive_directory_iterator(BundleCache::directory(), missing)) {
            if (entry.is_regular_file()) files.push_back(entry);
        }
        return files;
    }

    ServedContent content{{{"bundles/icon.bundle/a.txt", "first"}, {"pack.json", R"({"builtIn": ["icon"]})"}}};
};

// Three fetches in all: the first version, the second, and the second again after Clear. The
// restart adds none, as the entry is on disk. The second version replaces the first one's file,
// yet the bundle opened from that file must stay readable.
TEST_F(BundleDownloadTest, ABundleIsFetchedOnceForEachVersionAndTheLatestIsKept) {
    EXPECT_EQ(FetchIconText(), "first");
    RestartEngine();
    const auto stillOpen = Await(StartIcons())->assetBundle();
    EXPECT_EQ(Fetches(), 1);

    content.Publish({{"bundles/icon.bundle/a.txt", "second"}});
    EXPECT_EQ(FetchIconText(), "second");
    EXPECT_EQ(CachedFiles().size(), 1u);

    EXPECT_TRUE(BundleCache::Clear());
    EXPECT_EQ(stillOpen->LoadAsset<TextAsset>("a")->text(), "first");
    EXPECT_EQ(FetchIconText(), "second");
    EXPECT_EQ(Fetches(), 3);
}

TEST_F(BundleDownloadTest, DamagedBundleIsNeverCached) {
    const std::size_t size = content.BundleBytes("icon").size();
    struct Case {
        Fault fault;
        std::string error;
        WebSettings settings = {};
    };
    // The slow case asks for 1000 bytes per second over a window of 0.2 s, which makes the 200
    // bytes in its message. The endless case is stopped once more arrives than LargestArrival
    // allows for the stated size.
    const Case cases[] = {
        {Fault::NotFound, "404"},
        {Fault::Cut, "partial"},
        {Fault::FlippedByte, "hash"},
        {Fault::Stall, "Timeout", {.stallTimeout = 100ms}},
        {Fault::Trickle, "less than 200 bytes arrived in 0.2 s", {.slowestRate = 1000, .slowWindow = 200ms}},
        {Fault::Endless, Format("Refused the bundle icon: more than {0} bytes arrived, and its stated size is {1}",
                                BundleDownload::LargestArrival(size), size)},
    };
    for (const Case& each : cases) {
        // Assigned for each case, so that the short time limits of one do not reach the next.
        WebSettings::Current() = each.settings;
        content.host().SetFault("Android/icon", each.fault);
        const auto download = Await(StartIcons());
        EXPECT_THAT(download->error(), HasSubstr(each.error));
        EXPECT_EQ(download->tooLarge(), each.fault == Fault::Endless);
        EXPECT_FALSE(download->assetBundle());
        EXPECT_THAT(CachedFiles(), testing::IsEmpty());
    }
}

TEST_F(BundleDownloadTest, ADamagedEntryIsFetchedAgain) {
    FetchIconText();
    // These bytes do not fit the icon's hash, so the entry must be fetched again and not opened.
    WriteFileAtomically(CachedFiles().at(0), content.BundleBytes("sound"));
    EXPECT_EQ(FetchIconText(), "first");
    EXPECT_EQ(Fetches(), 2);
}

TEST_F(BundleDownloadTest, AnUnwritableCacheIsAnError) {
    // A plain file in the way keeps the cache folder from being made.
    WriteFileAtomically(Application::temporaryCachePath() + "/bundles", "a file where the folder should be");
    EXPECT_THAT(Await(StartIcons())->error(), HasSubstr("cache"));
}

TEST_F(BundleDownloadTest, NothingIsLeftOfAnAbandonedOrKilledTransfer) {
    WriteFileAtomically(BundleCache::directory() / "incoming/1-1", "what a killed run left");
    content.host().SetFault("Android/icon", Fault::Stall);
    auto download = StartIcons();
    // Waits until some bytes have come in, so that the transfer is dropped midway. The jobs must
    // then settle before the folder is looked at.
    ASSERT_TRUE(RunUntil([&] { return download->progress() > 0; }));
    download.reset();
    ASSERT_TRUE(Jobs::WaitUntilIdle());
    RunFrames();
    EXPECT_THAT(CachedFiles(), testing::IsEmpty());
}

TEST_F(BundleDownloadTest, TheBuiltInCopyIsListedInItsManifestAndCheckedLikeAnyOther) {
    const auto manifestBundle =
        Await(BundleDownload::Plain(DownloadSource::StreamingAsset("BundleData/Android"), kAnySize))->assetBundle();
    const auto manifest = manifestBundle->LoadAsset<AssetBundleManifest>(AssetBundleManifest::kAssetName);
    EXPECT_THAT(manifest->GetAllAssetBundles(), testing::ElementsAre("icon"));

    const auto copy = DownloadSource::StreamingAsset("BundleData/icon");
    EXPECT_THAT(Await(BundleDownload::Cached(copy, "icon", content.BundleHash("sound"), 0))->error(),
                HasSubstr("hash"));
    EXPECT_TRUE(Await(BundleDownload::Cached(copy, "icon", manifest->GetAssetBundleHash("icon"), 0))->assetBundle());
    // The entry kept from the built-in copy has the same name and hash, so the web source is never
    // asked.
    EXPECT_EQ(FetchIconText(), "first");
    EXPECT_EQ(Fetches(), 0);
}

TEST_F(BundleDownloadTest, BytesThatAreNoBundleFailWhenTheyAreOpened) {
    content.host().Put("junk", "junk");
    const auto source = DownloadSource::Web(content.address() + "junk");
    EXPECT_ANY_THROW(Await(BundleDownload::Plain(source, kAnySize))->assetBundle());
    // The hash and the size of 4 both fit, so the download itself succeeds and only opening can
    // fail.
    EXPECT_ANY_THROW(Await(BundleDownload::Cached(source, "junk", Hash128::Of(AsBytes("junk")), 4))->assetBundle());
}

TEST_F(BundleDownloadTest, APlainBundlePastItsBoundIsRefusedAsItArrivesOrBeforeItUnpacks) {
    constexpr std::size_t kText = 1 << 20;
    content.host().Put("padded", pack::WriteBundle({"padded"}, {{"a.txt", std::string(kText, ' ')}}));
    const std::size_t packed = std::filesystem::file_size(content.host().folder() / "padded");
    const auto fetch = [&](SizeBound bound) {
        return Await(BundleDownload::Plain(DownloadSource::Web(content.address() + "padded"), bound));
    };

    // One byte less than the packed size, so the transfer is cut off on its way.
    const auto cut = fetch({packed - 1, 2 * kText});
    EXPECT_TRUE(cut->tooLarge());
    EXPECT_THAT(cut->error(), HasSubstr(std::to_string(packed - 1)));
    EXPECT_FALSE(cut->assetBundle());

    // All bytes may arrive, but the text of 1048576 bytes is one more than may be unpacked, so
    // opening throws and names the file and its size.
    const auto unpacked = fetch({packed, kText - 1});
    EXPECT_FALSE(unpacked->tooLarge());
    try {
        unpacked->assetBundle();
        ADD_FAILURE() << "a bundle past its bound was opened";
    } catch (const std::exception& error) {
        EXPECT_THAT(error.what(), AllOf(HasSubstr("a.txt"), HasSubstr(std::to_string(kText))));
    }

    const auto bundle = fetch({packed, 2 * kText})->assetBundle();
    ASSERT_TRUE(bundle);
    EXPECT_EQ(bundle->LoadAsset<TextAsset>("a")->text().size(), kText);
}

}  // namespace
}  // namespace kavrix::test
