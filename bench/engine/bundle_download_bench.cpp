/*
 * Measures the fetching of one large bundle from a local host, in memory and in time. The client's
 * cached download, driven by engine frames until the bundle is open, is set against a bare libcurl
 * transfer to a file that is hashed afterwards. Both sides fetch the same address and check the
 * same hash, and each starts its rounds without the result of the last.
 */
#include <curl/curl.h>

#include <algorithm>
#include <cstdio>
#include <random>
#include <thread>

#include "engine/assets/asset_bundle.h"
#include "engine/assets/bundle_cache.h"
#include "engine/assets/bundle_download.h"
#include "engine/engine.h"
#include "pack/bundle_writer.h"
#include "support/bench.h"
#include "support/temp_directory.h"
#include "support/test_host.h"

namespace kavrix {
namespace {

constexpr int kFileCount = 256;
constexpr std::size_t kFileSize = 1 << 20;

struct Published {
    Hash128 hash;
    std::uint64_t size;  // as the sizes list states it
};

// Pictures, which are stored as they are.
Published PublishLargeBundle(test::TestHost& host) {
    std::string noise(kFileSize, '\0');
    // The seed is fixed, so each run publishes the same noise; all the files share it, which keeps
    // the setup short.
    std::ranges::generate(noise, [random = std::minstd_rand(1)]() mutable { return static_cast<char>(random()); });
    pack::FileSet files;
    for (int i = 0; i < kFileCount; ++i) files[std::to_string(i) + ".png"] = noise;
    const std::string bundle = pack::WriteBundle({"large"}, files);
    host.Put("large", bundle);
    return {Hash128::Of(AsBytes(bundle)), bundle.size()};
}

void FetchAndOpen(Engine& engine, const std::string& url, const Published& bundle) {
    const auto download = BundleDownload::Cached(DownloadSource::Web(url), "large", bundle.hash, bundle.size);
    while (!download->isDone()) {
        engine.Tick();
        // Gives up the processor between frames, at the price of noticing the end up to about a
        // millisecond late.
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    if (!download->assetBundle()) throw std::runtime_error(download->error());
}

void DownloadPlainlyAndHash(const std::string& url, const std::filesystem::path& path, const Hash128& hash) {
    {
        const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "wb"), std::fclose);
        const std::unique_ptr<CURL, void (*)(CURL*)> curl(curl_easy_init(), curl_easy_cleanup);
        if (!file || !curl) throw std::runtime_error("the plain download cannot start");
        curl_easy_setopt(curl.get(), CURLOPT_URL, url.c_str());
        // An empty string turns proxies off in libcurl, even one named by the environment.
        curl_easy_setopt(curl.get(), CURLOPT_PROXY, "");
        // With no write function set, libcurl writes to this FILE itself.
        curl_easy_setopt(curl.get(), CURLOPT_WRITEDATA, file.get());
        curl_easy_perform(curl.get());
    }
    if (Hash128::OfFile(path) != hash) throw std::runtime_error("the plain download went wrong");
}

const bench::Case kLargeBundle("assets/large bundle", [](bench::Report& report) {
    const test::TempDirectory temp;
    Engine engine({.appDirectory = temp / "app", .dataDirectory = temp / "data"});
    test::TestHost host;
    const Published bundle = PublishLargeBundle(host);
    const std::string url = host.address() + "large";
    const auto ours = [&] { FetchAndOpen(engine, url, bundle); };

    // Runs first, while the new data directory holds no bundle, so the figure covers a real
    // download.
    report.Figure("memory added by a 256 MB bundle", bench::PeakGrowthMegabytes(ours), 32, "MB");
    report.Ratio("fetch, check and cache a 256 MB bundle", 1.35, ours,
                 [&] { DownloadPlainlyAndHash(url, temp / "plain", bundle.hash); },
                 {
                     .rounds = 5,
                     .beforeOurs = [] { BundleCache::Clear(); },
                     .beforeReference = [&] { std::filesystem::remove(temp / "plain"); },
                 });
});

}  // namespace
}  // namespace kavrix
