/*
 * Turns the files of an archive into shared assets. Find and List give file names, and LoadFirst
 * and LoadAll pass such names to Import, which answers from the map of imported files or runs the
 * file's importer. That has two halves: decoding, which a worker may have done beforehand through
 * DecodeAhead, and finishing, which gets this store as its resolver. Finishing may therefore come
 * back through Resolve and import further files, from this store or another, before the first
 * import is complete. ReleaseUnused and UnloadAssets empty the map again.
 */
#include "engine/assets/asset_store.h"

#include <fmt/format.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/assets/asset_document.h"
#include "engine/assets/asset_library.h"
#include "engine/base/engine_log.h"
#include "engine/base/jobs.h"
#include "engine/base/per_run.h"
#include "engine/base/scope_exit.h"
#include "engine/base/text.h"
#include "engine/reflect/class_info.h"
#include "engine/scene/prefab.h"

namespace kavrix {
namespace {

// Each link of a chain of references is a level of recursion.
constexpr int kLongestReferenceChain = 32;

// Kept per run and not per store, because a chain of references may pass from one store to
// another.
struct ReferenceChain {
    int length = 0;
};

// For "a/x.png" the settings are sought in "a/x.png.meta.json"; without that file they are an
// empty object, not an error.
Json ReadSettings(const Archive& archive, const std::string& path) {
    const auto sidecar = archive.FindFile(path + std::string(kSidecarExtension));
    if (!sidecar) return Json::object();
    try {
        Json settings = ParseJson(AsText(archive.Read(*sidecar)));
        if (!settings.is_object()) throw LoadError("an object is expected");
        return settings;
    } catch (const std::exception& error) {
        // Whoever logs the failure knows just the asset's own file, so the message has to name the
        // sidecar.
        throw LoadError(*sidecar + ": " + error.what());
    }
}

// On any thread.
void Decode(const Archive& archive, const std::string& path, const AssetImporters::Importer& importer,
            DecodedFile& decoded) {
    AssetFile& file = decoded.file;
    const std::string_view fileName = FileNameOf(path);
    file.path = path;
    // With the importer's extension ".prefab.json", "ui/Hero.prefab.json" has a file name of 16
    // characters, loses 12 and becomes "Hero".
    file.name = fileName.substr(0, fileName.size() - importer.extension.size());
    file.bytes = archive.Read(path);
    const bool isDocument = IsAssetDocument("file" + importer.extension);
    file.parsedDocument = std::make_shared<const Json>(isDocument ? ParseJson(AsText(file.bytes)) : Json());
    file.parsedSettings = std::make_shared<const Json>(ReadSettings(archive, path));
    for (const Json* json : {&file.document(), &file.settings()}) {
        std::ranges::move(PossibleReferences(*json), std::back_inserter(decoded.possibleReferences));
    }
    // This comes last because a decoder may move the bytes out of the file, as the one for texts
    // does, and the parsing above still needs them.
    decoded.finish = importer.decode(file);
}

// Whoever asks for a scene object or a component wants the template that holds it.
bool Fits(const Asset& asset, const ClassInfo* type) {
    if (!type || asset.GetClass().IsA(*type)) return true;
    // A prefab passes for any component class; whether its template really has such a component is
    // not looked at here.
    const bool wantsTemplate = type == &ClassOf<GameObject>() || type->IsA(ClassOf<Component>());
    return wantsTemplate && dynamic_cast<const Prefab*>(&asset);
}

// Adds up the use counts, the list's own hold on each asset included. Two assets of which the
// first holds the second, and which nobody else holds, give 1 + 2 = 3.
long CountOwners(const AssetList& assets) {
    long owners = 0;
    for (const auto& asset : assets) owners += asset.use_count();
    return owners;
}

std::vector<std::string> OnlyAssets(std::vector<std::string> files) {
    std::erase_if(files, [](const std::string& file) { return !AssetImporters::For(file); });
    return files;
}

}  // namespace

AssetStore::AssetStore(std::string origin, std::shared_ptr<const Archive> archive,
                       std::vector<std::string> dependencies)
    : _origin(std::move(origin)), _archive(std::move(archive)), _dependencies(std::move(dependencies)) {}

std::vector<std::string> AssetStore::Find(std::string_view name) const { return OnlyAssets(_archive->Find(name)); }

std::vector<std::string> AssetStore::List(std::string_view folder) const { return OnlyAssets(_archive->List(folder)); }

// Files after the first one that yields a fitting asset are not imported.
std::shared_ptr<Asset> AssetStore::LoadFirst(std::span<const std::string> files, const ClassInfo* type) {
    for (const std::string& file : files) {
        if (const AssetList assets = LoadAll({&file, 1}, type); !assets.empty()) return assets.front();
    }
    return nullptr;
}

AssetList AssetStore::LoadAll(std::span<const std::string> files, const ClassInfo* type) {
    // Importing runs importers that may let go of the last outside owner of this store, so it
    // holds itself until the loop ends. The store must therefore be owned by a shared_ptr.
    const auto pin = shared_from_this();
    AssetList assets;
    for (const std::string& file : files) {
        try {
            std::ranges::copy_if(Import(file), std::back_inserter(assets),
                                 [&](auto& each) { return Fits(*each, type); });
        } catch (const std::exception& error) {
            EngineLog::Error(fmt::format("Couldn't load {}:{}: {}", _origin, file, error.what()));
        }
    }
    return assets;
}

// One asset that is no longer alive makes the whole file count as not imported, so the next Import
// runs its importer again. A file that yielded no assets does count as imported.
bool AssetStore::IsImported(const std::string& path) const {
    const auto found = _imported.find(path);
    return found != _imported.end() && std::ranges::all_of(found->second.assets, &Asset::alive);
}

AssetList AssetStore::Import(const std::string& path) {
    if (!IsImported(path)) {
        AssetList assets = RunImporter(path);
        // Counted before anyone else can get hold of the assets. The local list stands for the one
        // in the map, since moving it leaves the use counts as they are.
        const long owners = CountOwners(assets);
        _imported[path] = {std::move(assets), owners};
    }
    return _imported[path].assets;
}

AssetList AssetStore::RunImporter(const std::string& path) {
    int& chain = PerRun<ReferenceChain>().length;
    // Imports may be nested 32 deep; the 33rd finds the count at 32 and throws.
    if (chain >= kLongestReferenceChain) throw LoadError("the chain of references is too long");
    // A file enters `_imported` after its importer has returned, so this set is what notices that
    // a file is asked for again during its own import.
    if (!_importing.insert(path).second) throw LoadError("the references lead in a circle");
    ++chain;
    // Set up after both checks: a refused import must not lower the count or erase the mark that
    // the outer import of the same file still needs.
    const ScopeExit leave([&] {
        --chain;
        _importing.erase(path);
    });

    const auto decoded = TakeDecoded(path);
    const AssetFile file = std::move(decoded->file);
    // The exchange leaves no finishing function behind in the decoded file, which others may still
    // hold, so what it captured goes once the call is over.
    AssetList assets = std::exchange(decoded->finish, nullptr)(file, *this);
    // Nulls must go first, since the loop below and Fits dereference each entry.
    std::erase(assets, nullptr);
    for (const auto& asset : assets) {
        if (asset->name().empty()) asset->SetName(file.name);
    }
    return assets;
}

std::shared_ptr<DecodedFile> AssetStore::TakeDecoded(const std::string& path) {
    // Taking the entry out makes a decoded file serve one import, which uses up its contents. If
    // its holder has let go, or the worker is not done yet, nothing is waited for and the file is
    // decoded here. A recorded error is thrown once, and the next attempt decodes anew.
    const auto ahead = _decoding.extract(path);
    if (auto decoded = ahead ? ahead.mapped().lock() : nullptr; decoded && decoded->isDone) {
        if (!decoded->error.empty()) throw LoadError(decoded->error);
        return decoded;
    }
    const auto importer = AssetImporters::For(path);
    if (!importer) throw LoadError("no kind of asset has this extension");
    auto decoded = std::make_shared<DecodedFile>();
    Decode(*_archive, path, *importer, *decoded);
    return decoded;
}

std::shared_ptr<const DecodedFile> AssetStore::DecodeAhead(const std::string& path) {
    const auto importer = AssetImporters::For(path);
    if (!importer || IsImported(path)) return nullptr;
    if (auto running = _decoding[path].lock()) return running;

    auto decoded = std::make_shared<DecodedFile>();
    _decoding[path] = decoded;
    // The job shares the archive and the result and does not refer to the store, which may thus go
    // away while it runs.
    Jobs::Run([archive = _archive, path, importer, decoded] { Decode(*archive, path, *importer, *decoded); },
              [decoded](const std::string& error) {
                  decoded->error = error;
                  decoded->isDone = true;
              });
    return decoded;
}

// Null when the reference names a bundle that is not open, which Resolve reports differently from
// a missing file.
std::shared_ptr<AssetStore> AssetStore::StoreOf(const AssetReference& reference) {
    const std::string& origin = reference.origin.empty() ? _origin : reference.origin;
    if (origin == AssetReference::kBuiltIn) return AssetLibrary::Current().resources();
    return origin == _origin ? shared_from_this() : AssetLibrary::Current().FindBundle(origin);
}

std::optional<AssetStore::Location> AssetStore::Locate(const AssetReference& reference) {
    const auto store = AssetImporters::For(reference.path) ? StoreOf(reference) : nullptr;
    auto path = store ? store->_archive->FindFile(reference.path) : std::nullopt;
    if (!path) return std::nullopt;
    return Location{store, std::move(*path)};
}

// The handler around the whole body puts the reference before each message, so nested failures
// show their path: "b": "c": there is no such asset file.
std::shared_ptr<Asset> AssetStore::Resolve(std::string_view text, const ClassInfo& wanted) try {
    const auto reference = AssetReference::Parse(text);
    AssetList assets;
    if (reference.origin == AssetReference::kEngine) {
        assets = {AssetImporters::EngineAsset(reference.path)};
        if (!assets.front()) throw LoadError("the engine has no such asset");
    } else if (const auto location = Locate(reference)) {
        assets = location->store->Import(location->path);
    } else {
        throw LoadError(StoreOf(reference) ? "there is no such asset file" : "its bundle is not open");
    }
    // Without a part, the first asset of a fitting type wins, in the order in which the importer
    // gave them.
    for (const auto& asset : assets) {
        const bool named = reference.part.empty() || EqualsIgnoreCase(asset->name(), reference.part);
        if (named && Fits(*asset, &wanted)) return asset;
    }
    throw LoadError(fmt::format("it holds no {}{}", wanted.name(), reference.part.empty() ? "" : " of that name"));
} catch (const std::exception& error) {
    throw LoadError(fmt::format("\"{}\": {}", text, error.what()));
}

// Dropping a file can free assets of another that the pass has already gone by: if "b" holds an
// asset of "a", the first call drops "b" and the next one "a".
bool AssetStore::ReleaseUnused() {
    return std::erase_if(_imported, [](const auto& file) {
               return CountOwners(file.second.assets) <= file.second.innerOwners;
           }) > 0;
}

void AssetStore::UnloadAssets() {
    ++_timesUnloaded;
    // The map is emptied before the first Unload, so code that reaches this store meanwhile cannot
    // disturb the loop.
    for (const auto& [path, file] : std::exchange(_imported, {})) {
        for (const auto& asset : file.assets) asset->Unload();
    }
}

}  // namespace kavrix
