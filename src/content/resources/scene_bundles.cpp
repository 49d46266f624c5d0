/*
 * Keeps one bundle request per scene name, so that LoadScene can be called every frame: the first
 * call starts the fetch, later ones only read its progress.
 */
#include "content/resources/scene_bundles.h"

#include "content/resources/asset_bundle_manager.h"
#include "content/resources/resources_path.h"

namespace kavrix {

float SceneBundles::LoadScene(const std::string& sceneName) {
    constexpr float kMostUntilArrived = 0.9f;
    if (!IsSceneRequested(sceneName)) {
        auto request = AssetBundleManager::Request(ResourcesPath::ScenePath() + sceneName);
        // Nothing is stored for an unknown bundle, which is how SceneBundleError recognises it.
        if (!request) return 0;
        _abSceneResults[sceneName] = std::move(request);
    }
    const RequestFile& request = *_abSceneResults[sceneName];
    // A request that is done but has an error stays at 0.9 or below, so 1 always means success.
    return request.isDone() && request.error().empty() ? 1 : std::min(request.progress(), kMostUntilArrived);
}

void SceneBundles::UnloadScene(const std::string& sceneName) {
    // The entry leaves the map before it is destroyed; an unknown name yields an empty node and
    // nothing happens.
    if (const auto entry = _abSceneResults.extract(sceneName)) entry.mapped()->ImmDestroy();
}

std::string SceneBundles::SceneBundleError(const std::string& sceneName) const {
    const auto found = _abSceneResults.find(sceneName);
    return found == _abSceneResults.end() ? "the manifest lists no such bundle" : found->second->error();
}

}  // namespace kavrix
