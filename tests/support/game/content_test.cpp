/*
 * Serves packed sources and brings a bundle manager up in two waits, first for the resource
 * manifest, then for the main one. Both waits run engine frames, as does Fetch, through which the
 * design tables are loaded.
 */
#include "support/game/content_test.h"

#include "app/shell/game_types.h"
#include "content/design/game_data.h"
#include "engine/reflect/type.h"

namespace kavrix::test {

void ContentTest::Serve(const FileSet& sources) {
    content.emplace(sources);
    StartBundleManager();
}

void ContentTest::StartBundleManager() {
    RegisterGameTypes(TypeRegistry::Instance());  // the importers end with each engine
    GameObject::Create("Bundles").AddComponent<AssetBundleManager>().InitResourceMainManifest();
    ASSERT_TRUE(RunUntil([] { return bundles().IsResourceReady(); }));
    ReloadManifest();
}

void ContentTest::ReloadManifest() {
    bundles().InitMainManifest();
    ASSERT_TRUE(RunUntil([] { return bundles().IsReady(); }));
}

std::shared_ptr<RequestFile> ContentTest::Fetch(std::string_view bundleName) {
    std::shared_ptr<RequestFile> request = bundles().LoadAssetBundle(bundleName);
    // Throws both when there is no request and when it does not end in time, so callers never get
    // null.
    if (!request || !RunUntil([&] { return request->isDone(); })) {
        throw std::runtime_error(std::string(bundleName) + " is unknown, or its request does not end");
    }
    return request;
}

void ContentTest::LoadDesignTables() {
    GameData& data = GameData::Instance();
    data.LoadDesignDataFromBundle(Fetch("design")->bundleOP());
    // Each call returns the next index to load, and a negative one ends the loop. The bundle is
    // released only after that.
    for (int index = 0; index >= 0;) index = data.LoadDesignDataFromBundleIndex(index);
    data.ReleaseDesignBundle();
}

}  // namespace kavrix::test
