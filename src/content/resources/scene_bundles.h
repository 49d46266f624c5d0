// The part of ResMgr that fetches the bundles of scenes and keeps them loaded.
#pragma once

#include <memory>
#include <string>
#include <unordered_map>

namespace kavrix {

class RequestFile;

class SceneBundles {
public:
    // Asks for the scene's bundle and answers the progress: 1 once it has arrived with its dependencies, else 0.9 at
    // the most, and 0 for a bundle that is not known.
    float LoadScene(const std::string& sceneName);
    void UnloadScene(const std::string& sceneName);

    bool IsSceneRequested(const std::string& sceneName) const { return _abSceneResults.contains(sceneName); }
    // After LoadScene: why the bundle will not come, or "".
    std::string SceneBundleError(const std::string& sceneName) const;

protected:
    void DropSceneBundles() { _abSceneResults.clear(); }

private:
    std::unordered_map<std::string, std::shared_ptr<RequestFile>> _abSceneResults;
};

}  // namespace kavrix
