#include "engine/assets/asset_importers.h"

#include <map>

#include "engine/assets/asset_path.h"
#include "engine/base/per_run.h"
#include "engine/base/text.h"

namespace kavrix {
namespace {

// The keys are in lower case.
struct ImporterTable {
    std::map<std::string, std::shared_ptr<const AssetImporters::Importer>> byExtension;
    std::map<std::string, std::function<std::shared_ptr<Asset>()>> engineAssets;
};

}  // namespace

void AssetImporters::Add(std::string_view extension, Decode decode) {
    PerRun<ImporterTable>().byExtension[ToLower(extension)] =
        std::make_shared<const Importer>(Importer{std::string(extension), std::move(decode)});
}

void AssetImporters::AddDocument(std::string_view extension, Finish finish) {
    Add(extension, [finish = std::move(finish)](AssetFile&) { return finish; });
}

void AssetImporters::AddEngineAsset(std::string_view name, std::function<std::shared_ptr<Asset>()> get) {
    PerRun<ImporterTable>().engineAssets[ToLower(name)] = std::move(get);
}

std::shared_ptr<const AssetImporters::Importer> AssetImporters::For(std::string_view path) {
    const std::string name = ToLower(FileNameOf(path));
    if (name.starts_with('.') || name.ends_with(kSidecarExtension)) return nullptr;
    const auto& importers = PerRun<ImporterTable>().byExtension;
    for (std::size_t dot = name.find('.'); dot != name.npos; dot = name.find('.', dot + 1)) {
        if (const auto found = importers.find(name.substr(dot)); found != importers.end()) return found->second;
    }
    return nullptr;
}

std::shared_ptr<Asset> AssetImporters::EngineAsset(std::string_view name) {
    const auto& assets = PerRun<ImporterTable>().engineAssets;
    const auto found = assets.find(ToLower(name));
    return found == assets.end() ? nullptr : found->second();
}

}  // namespace kavrix
