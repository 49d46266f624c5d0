/*
 * Packs sources into two parts and writes them where they are read: one into the engine's
 * application folder, the other into the test host's folder.
 */
#include "support/served_content.h"

#include <stdexcept>

#include "engine/assets/asset_bundle.h"
#include "engine/base/application.h"
#include "engine/base/files.h"
#include "pack/bundle_writer.h"

namespace kavrix::test {
namespace {

std::filesystem::path AppDirectory() {
    // An empty path would make the joined paths relative, and the files would land in the working
    // directory.
    if (Application::dataPath().empty()) throw std::logic_error("The test's engine has no application folder");
    return Application::dataPath();
}

}  // namespace

ServedContent::ServedContent(const FileSet& sources) {
    // Has to come first, as it fills `_packed`. The application's part is written only here, which
    // is why a later Publish leaves it alone.
    Publish(sources);
    pack::WriteFolder(AppDirectory(), _packed.app);
}

void ServedContent::Publish(const FileSet& sources) {
    // The host already runs at this point, so its address can go into the packed content.
    _packed = pack::Pack(sources, {.baseAddress = address()});
    pack::WriteFolder(_host.folder(), _packed.host);
}

std::string ServedContent::BundleUrl(const std::string& name) const { return address() + pack::kPlatform + '/' + name; }

Hash128 ServedContent::BundleHash(const std::string& name) const { return Hash128::Of(AsBytes(BundleBytes(name))); }

void AddResources(const FileSet& files) {
    for (const auto& [path, content] : files) WriteFileAtomically(AppDirectory() / "Resources" / path, content);
}

std::shared_ptr<AssetBundle> MakeBundle(const FileSet& files, const std::string& name) {
    return AssetBundle::LoadFromMemory(ToBytes(pack::WriteBundle({name}, files)));
}

}  // namespace kavrix::test
