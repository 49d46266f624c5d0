/*
 * Runs packed content through the engine's own loading and turns each file's failure into one line
 * of text, so that one bad file does not hide the next. CheckContent goes through the
 * application's two stores and then the bundles, while FindUnloadedTables only compares table
 * names.
 */
#include "pack/content_check.h"

#include "engine/assets/asset_library.h"
#include "engine/assets/stored_scene.h"
#include "engine/assets/zip_archive.h"
#include "engine/base/text.h"

namespace kavrix::pack {
namespace {

void CheckFile(AssetStore& store, const std::string& path) {
    // A sidecar is not imported by itself; it only has to stand beside the file it describes.
    if (path.ends_with(kSidecarExtension)) {
        if (!store.archive().FindFile(WithoutSuffix(path, kSidecarExtension))) {
            throw LoadError("there is no file that these settings belong to");
        }
        return;
    }
    for (const auto& scene : AssetsOfType<StoredScene>(store.Import(path))) scene->Check(store);
}

}  // namespace

std::vector<std::string> CheckContent(const PackedContent& packed) {
    std::vector<std::string> problems;
    const auto check = [&](AssetStore& store, const std::string& path, const std::string& source) {
        try {
            CheckFile(store, path);
        } catch (const std::exception& error) {
            problems.push_back(source + ": " + error.what());
        }
    };

    // The application comes first, while no bundle is open, since it has to do without them.
    AssetLibrary& library = AssetLibrary::Current();
    for (const auto& [folder, store] :
         {std::pair{"app/Resources/", library.resources()}, {"app/Scenes/", library.scenes()}}) {
        for (const std::string& path : store->archive().List("")) check(*store, path, folder + path);
    }

    // Holds every bundle open until the end. All are opened before the first is checked, since a
    // file may refer to one in another bundle.
    std::map<std::string, std::shared_ptr<OpenBundle>> bundles;
    for (const auto& [name, planned] : packed.plan) {
        bundles[name] = library.Open(std::make_shared<ZipArchive>(ToBytes(packed.Bundle(name))));
    }
    for (const auto& [name, planned] : packed.plan) {
        for (const auto& [path, source] : planned.sourcePaths) check(*bundles[name]->store, path, source);
        library.ReleaseUnused();
    }
    return problems;
}

std::vector<std::string> FindUnloadedTables(const PackedContent& packed,
                                            const std::function<bool(std::string_view tableClass)>& loads) {
    std::vector<std::string> unloaded;
    // The lookup cannot fail for a plan from PlanBundles, which includes this bundle even without
    // tables.
    for (const auto& [path, source] : packed.plan.at(kDesignBundle).sourcePaths) {
        // "NpcDataPacket.table.xml" is asked for as "NpcDataPacket".
        const std::string table(WithoutSuffix(path, kTableExtension));
        if (loads(table)) continue;
        unloaded.push_back(source + ": the client never loads this table, since GameData::OnInit does not register " +
                           table);
    }
    return unloaded;
}

}  // namespace kavrix::pack
