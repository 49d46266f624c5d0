// Inline sources (laid out as in docs/content.md), packed and served by a real HTTP server for one test:
//
//     ServedContent content({{"bundles/icon.bundle/a.txt", "hello"}, {"scripts/Main.lua", "function Main() end"}});
//     content.host().SetFault("Android/icon", Fault::Cut);
//
// The application's part is written into the running engine's application folder, and names the host in its settings.
#pragma once

#include <memory>
#include <string>

#include "engine/base/hash.h"
#include "pack/packer.h"
#include "support/test_host.h"

namespace kavrix {
class AssetBundle;
}

namespace kavrix::test {

using pack::FileSet;

class ServedContent {
public:
    explicit ServedContent(const FileSet& sources);

    TestHost& host() { return _host; }
    const std::string& address() const { return _host.address(); }

    // Packs other sources for the host; the application stays as it was installed.
    void Publish(const FileSet& sources);

    // Of what was published last.
    std::string BundleUrl(const std::string& name) const;
    Hash128 BundleHash(const std::string& name) const;
    const std::string& BundleBytes(const std::string& name) const { return _packed.Bundle(name); }

private:
    TestHost _host;
    pack::PackedContent _packed;
};

// Without packing or a host: writes files, by their paths, among the running engine's built-in resources.
void AddResources(const FileSet& files);
// Without a host: an open bundle of these files.
std::shared_ptr<AssetBundle> MakeBundle(const FileSet& files, const std::string& name = "test");

}  // namespace kavrix::test
