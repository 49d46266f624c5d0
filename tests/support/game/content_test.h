// GameTest with a bundle manager that has read the manifests of packed content from a real HTTP server.
#pragma once

#include <optional>

#include "content/resources/asset_bundle_manager.h"
#include "support/game/game_test.h"
#include "support/served_content.h"

namespace kavrix::test {

class ContentTest : public GameTest {
protected:
    // Packs and serves the sources, then starts the manager.
    void Serve(const FileSet& sources);
    // A new manager with both manifests loaded; for use after RestartEngine.
    void StartBundleManager();
    void ReloadManifest();

    // A request that has finished, one way or the other.
    std::shared_ptr<RequestFile> Fetch(std::string_view bundleName);
    void LoadDesignTables();

    static AssetBundleManager& bundles() { return *AssetBundleManager::Instance(); }
    TestHost& host() { return content->host(); }

    std::optional<ServedContent> content;
};

}  // namespace kavrix::test
