#include <fmt/format.h>

#include <array>
#include <chrono>
#include <nlohmann/json.hpp>
#include <optional>

#include "app/settings/config_mgr.h"
#include "content/resources/asset_bundle_manager.h"
#include "engine/assets/asset_bundle_manifest.h"
#include "engine/assets/asset_document.h"
#include "engine/assets/zip_archive.h"
#include "engine/base/files.h"
#include "pack/bundle_writer.h"
#include "pack/packer.h"
#include "support/bench.h"
#include "support/game/sample_site.h"
#include "support/sample_login.h"
#include "tour/player.h"

namespace kavrix {
namespace {

// Where a large game keeps most of its bundles: the folders that every start looks through, and one that it does not.
constexpr std::array kFolders{"avatar/", "fx/", "scene/", "ui/"};
constexpr int kSharedBundles = 16;

// The sample, published with generated bundles beside its own until the host lists `bundles` in all, each of them
// already in this client's cache. So a start fetches nothing new, and reads a manifest, a size list and saved hashes
// of that many bundles.
class CrowdedSite {
public:
    explicit CrowdedSite(int bundles) : _bundles(bundles) {
        tour::Player player(_site.clientOptions());
        bench::StartToLogin(player, true);
        const std::filesystem::path folder = _site.host().folder() / pack::kPlatform;
        const std::string manifestFile = (folder / pack::kPlatform).string();
        const Json document = ParseJson(AsText(ZipArchive(manifestFile).Read(AssetBundleManifest::kFileName)));
        std::vector<AssetBundleManifest::Entry> entries = AssetBundleManifest::ReadEntries(document);

        std::string sizes, saved;
        const auto generated = [](int number) {
            return fmt::format("{}generated_{:06}", kFolders[number % kFolders.size()], number);
        };
        for (int number = 0; std::ssize(entries) < bundles; ++number) {
            const std::string name = generated(number);
            const Hash128 hash = Hash128::Of(AsBytes(name));
            entries.push_back({name, hash, {generated(number % kSharedBundles)}});
            if (number < kSharedBundles) entries.back().dependencies.clear();
            sizes += fmt::format("{}:{},", name, 4096 + number % 50000);
            saved += fmt::format(",{}:{}", name, hash.ToString());
        }
        WriteFileAtomically(
            manifestFile, pack::WriteBundle({pack::kPlatform},
                                            {{AssetBundleManifest::kFileName, AssetBundleManifest::ToText(entries)}}));
        const auto sizeList = folder / "FileSize.txt";
        WriteFileAtomically(sizeList, sizes + ReadFileText(sizeList).value());
        ConfigMgr& settings = ConfigMgr::Instance();
        settings.SetConfigVarStr(ConfigVar::CachedBundleHash,
                                 settings.GetConfigVarStr(ConfigVar::CachedBundleHash) + saved);
        settings.ConfigVarSave();
    }

    // Untimed: the application is started and shows its title. One application runs at a time.
    void OpenTitle(std::optional<tour::Player>& player) const {
        player.reset();
        player.emplace(_site.clientOptions());
        player->WaitFor("WndForm_LunchGame/Start");
    }

    int bundles() const { return _bundles; }

private:
    int _bundles;
    test::SampleSite _site;
};

// Without pictures, as the warm start. Only the way from the title to the login is timed.
const bench::Case kManyBundles("app/start with many bundles", [](bench::Report& report) {
    CrowdedSite large(20'000), small(2'000);
    std::optional<tour::Player> player;
    bool atTitle = false;
    const auto title = [&](const CrowdedSite& site) {
        site.OpenTitle(player);
        atTitle = true;
    };
    const auto start = [&](const CrowdedSite& site) {
        if (!atTitle) title(site);
        atTitle = false;
        bench::StartToLogin(*player, false);
    };
    report.Ratio(
        "start with 20,000 bundles against 2,000", 10.5, [&] { start(large); }, [&] { start(small); },
        {.rounds = 5, .beforeOurs = [&] { title(large); }, .beforeReference = [&] { title(small); }});
    for (CrowdedSite* site : {&large, &small}) {
        title(*site);
        const auto begin = std::chrono::steady_clock::now();
        start(*site);
        const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - begin;
        report.Figure(fmt::format("one start with {} bundles, title to login", site->bundles()), elapsed.count(), {},
                      "s");
        if (std::ssize(AssetBundleManager::Instance()->GetBundleNames("")) != site->bundles()) {
            report.Fail("start with many bundles", "the client did not read the generated manifest");
        }
    }
});

}  // namespace
}  // namespace kavrix
