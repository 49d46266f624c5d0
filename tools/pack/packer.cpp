/*
 * Turns the sources into the contents of the application folder and the patch-host folder, along
 * with the bundle plan. Pack takes one source folder after another out of the set, so whatever
 * remains has no place and is refused, apart from .md files. The bundles are added last because
 * they go to both sides: all of them to the host, the chosen ones to the application too, each
 * side with a manifest of its own.
 */
#include "pack/packer.h"

#include <algorithm>
#include <array>
#include <pugixml.hpp>

#include "engine/assets/asset_bundle_manifest.h"
#include "engine/base/text.h"
#include "engine/web/url.h"
#include "pack/bundle_writer.h"
#include "pack/pack_settings.h"
#include "pack/patch_lists.h"

namespace kavrix::pack {
namespace {

using Variables = std::map<std::string, std::string>;

constexpr const char* kProjectSettings = "Resources/_projSettings.ini";
constexpr const char* kBuiltInBundles = "StreamingAssets/BundleData/";
constexpr std::array kTemplateExtensions{".xml", ".txt", ".json", ".html"};

std::string CheckedBaseAddress(std::string address) {
    // An address that normalizing would change is refused, not corrected.
    if (!IsWebAddress(address) || NormalizeUri(address) != address || address.find_first_of("?#") != address.npos) {
        throw std::invalid_argument("the base address must be a plain http or https address");
    }
    if (!address.ends_with('/')) address += '/';
    return address;
}

// Copies the text and puts values in place of the names: with A=1, "x${A}y" becomes "x1y". Values
// are not searched again, so a "${" inside one stays as it is, as does a "${" that no '}' follows.
std::string Expand(const std::string& source, std::string_view text, const Variables& variables) {
    std::string expanded;
    for (std::size_t start; (start = text.find("${")) != text.npos;) {
        const std::size_t end = text.find('}', start);
        if (end == text.npos) break;
        const std::string name(text.substr(start + 2, end - start - 2));
        if (!variables.contains(name)) throw SourceError(source, "${" + name + "} has no value");
        expanded.append(text.substr(0, start)).append(variables.at(name));
        text.remove_prefix(end + 1);
    }
    return expanded.append(text);
}

void CheckXml(const std::string& source, std::string_view text) {
    if (!source.ends_with(".xml")) return;
    const pugi::xml_parse_result result = pugi::xml_document().load_buffer(text.data(), text.size());
    if (result) return;
    const auto line = 1 + std::ranges::count(text.substr(0, static_cast<std::size_t>(result.offset)), '\n');
    throw SourceError(source, "line " + std::to_string(line) + ": " + result.description());
}

FileSet TakeApplication(FileSet& sources, const Variables& variables) {
    FileSet app = TakeFolder(sources, "app/");
    // Creates an empty settings file when the sources have none, so that the host's address is
    // always written.
    std::string& settings = app[kProjectSettings];
    // The section is appended before expanding, which fills in ${BASE}. Its leading line break
    // keeps it apart from a last line that has none.
    settings = Expand(std::string("app/") + kProjectSettings, settings + "\n[Hosts]\nPatchHost=${BASE}\n", variables);
    for (const auto& [path, content] : app) CheckXml("app/" + path, content);
    return app;
}

FileSet TakeHostFiles(FileSet& sources, const Variables& variables) {
    FileSet files = TakeFolder(sources, "host/");
    for (auto& [path, content] : files) {
        // Other files are copied untouched, since a "${" may occur in their bytes by chance.
        if (std::ranges::none_of(kTemplateExtensions, [&](const char* end) { return path.ends_with(end); })) continue;
        content = Expand("host/" + path, content, variables);
        // Checked after expanding, as a value with '<' or '&' can break the XML.
        CheckXml("host/" + path, content);
    }
    return files;
}

std::string MakeManifest(const FileSet& bundles, const BundlePlan& plan) {
    std::vector<AssetBundleManifest::Entry> entries;
    for (const auto& [name, bytes] : bundles) {
        entries.push_back({name, Hash128::Of(AsBytes(bytes)), plan.at(name).dependencies});
    }
    return WriteBundle({kPlatform}, {{AssetBundleManifest::kFileName, AssetBundleManifest::ToText(entries)}});
}

FileSet SelectBuiltIn(const FileSet& bundles, const PackSettings& settings) {
    FileSet selected;
    for (const std::string& wanted : settings.builtIn) {
        const auto matches = [&](const auto& bundle) {
            // "ui/" selects "ui/shop" and "ui/bag", while "ui" selects only the bundle of that
            // name.
            return wanted.ends_with('/') ? bundle.first.starts_with(wanted) : bundle.first == wanted;
        };
        if (std::ranges::none_of(bundles, matches)) {
            throw SourceError(PackSettings::kFileName, "builtIn: there is no bundle " + wanted);
        }
        // A bundle matched by two entries is kept once, since the map ignores a key it already
        // has.
        std::ranges::copy_if(bundles, std::inserter(selected, selected.end()), matches);
    }
    return selected;
}

void AddBundles(PackedContent& packed, const PackSettings& settings) {
    FileSet bundles;
    for (const auto& [name, bundle] : packed.plan)
        bundles[name] = WriteBundle({name, bundle.dependencies}, bundle.files);

    FileSet builtIn = SelectBuiltIn(bundles, settings);
    packed.app[kBuiltInBundles + kPlatform] = MakeManifest(builtIn, packed.plan);
    for (auto& [name, bytes] : builtIn) packed.app[kBuiltInBundles + name] = std::move(bytes);

    const std::string folder = kPlatform + '/';
    const std::string manifest = MakeManifest(bundles, packed.plan);
    packed.host[folder + kPlatform] = manifest;
    packed.host[folder + "FileSize.txt"] = MakeSizeList(bundles, Hash128::Of(AsBytes(manifest)));
    // Moving empties the bundles, so the manifest and the size list, which need their bytes, are
    // made before this.
    for (auto& [name, bytes] : bundles) packed.host[folder + name] = std::move(bytes);
}

}  // namespace

PackedContent Pack(FileSet sources, const PackOptions& options) {
    Variables variables = options.variables;
    // Set after copying the user's variables, so the checked address replaces a BASE given among
    // them.
    const std::string& baseAddress = variables["BASE"] = CheckedBaseAddress(options.baseAddress);
    const auto settingsFile = sources.extract(PackSettings::kFileName);
    const PackSettings settings = settingsFile ? PackSettings::Parse(settingsFile.mapped()) : PackSettings{};

    // Each step removes its folders from the sources, which the loop below relies on.
    PackedContent packed{
        .app = TakeApplication(sources, variables),
        .host = TakeHostFiles(sources, variables),
        .plan = PlanBundles(sources),
    };
    for (const auto& [path, content] : sources) {
        if (!path.ends_with(".md")) {
            throw SourceError(path, "sources belong in app/, bundles/, scripts/, design/ or host/");
        }
    }
    // Merging skips paths that are already there, so a file from host/ wins over a generated list
    // of the same name.
    packed.host.merge(MakePatchLists(baseAddress, settings));
    AddBundles(packed, settings);
    return packed;
}

}  // namespace kavrix::pack
