// The assets of one archive: imports each file on first use, shares what it yielded, and answers the references of its
// files. Bundles, the built-in resources and the application's scenes each stand on one.
#pragma once

#include <map>
#include <optional>
#include <set>
#include <span>

#include "engine/assets/archive.h"
#include "engine/assets/asset_importers.h"
#include "engine/assets/asset_path.h"

namespace kavrix {

// A file between the two halves of its importer.
struct DecodedFile {
    AssetFile file;
    AssetImporters::Finish finish;
    std::vector<AssetReference> possibleReferences;

    // Of a file that is decoded on a worker, nothing else may be read before `isDone`.
    bool isDone = false;
    std::string error;
};

class AssetStore : public AssetResolver, public std::enable_shared_from_this<AssetStore> {
public:
    struct Location {
        std::shared_ptr<AssetStore> store;
        std::string path;
    };

    // `origin` is what references call this store.
    AssetStore(std::string origin, std::shared_ptr<const Archive> archive, std::vector<std::string> dependencies = {});

    const std::string& origin() const { return _origin; }
    const std::vector<std::string>& dependencies() const { return _dependencies; }
    const Archive& archive() const { return *_archive; }

    // The files of that name, or below that folder, that are assets.
    std::vector<std::string> Find(std::string_view name) const;
    std::vector<std::string> List(std::string_view folder = {}) const;

    // These log a file that cannot be imported and go on. A null type means any.
    std::shared_ptr<Asset> LoadFirst(std::span<const std::string> files, const ClassInfo* type);
    AssetList LoadAll(std::span<const std::string> files, const ClassInfo* type);

    // These throw.
    AssetList Import(const std::string& path);
    std::shared_ptr<Asset> Resolve(std::string_view reference, const ClassInfo& wanted) override;

    // The asset file that a reference of this store's files names, if there is one to be read.
    std::optional<Location> Locate(const AssetReference& reference);
    // Decodes a file on a worker; for as long as the answer is kept, `Import` uses it. Null when there is no need.
    std::shared_ptr<const DecodedFile> DecodeAhead(const std::string& path);

    // Forgets the files none of whose assets is held by anyone else, and answers whether there were any.
    bool ReleaseUnused();
    // Unloads every asset that it has handed out.
    void UnloadAssets();
    int timesUnloaded() const { return _timesUnloaded; }

private:
    struct ImportedFile {
        AssetList assets;
        long innerOwners;  // of all its assets while nobody uses them: this list, and the assets among themselves
    };

    bool IsImported(const std::string& path) const;
    std::shared_ptr<DecodedFile> TakeDecoded(const std::string& path);
    AssetList RunImporter(const std::string& path);
    std::shared_ptr<AssetStore> StoreOf(const AssetReference& reference);

    std::string _origin;
    std::shared_ptr<const Archive> _archive;
    std::vector<std::string> _dependencies;
    std::map<std::string, ImportedFile> _imported;
    std::map<std::string, std::weak_ptr<DecodedFile>> _decoding;
    std::set<std::string> _importing;
    int _timesUnloaded = 0;
};

}  // namespace kavrix
