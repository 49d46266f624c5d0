// One scene of the scene switcher: whether it is wanted, and how far the engine has come with loading or unloading it.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/reflect/handle.h"

namespace kavrix {

class AsyncOperation;
class Scene;

// Despite its name, `isUnload` is true when the scene has been loaded. The scripts rely on that.
using cbDynamicSceneFinish = std::function<void(const std::string& sLevelName, bool isUnload)>;

class LoadedSceneState {
public:
    enum class LoadState { Loaded, Unloaded };
    enum class Bundle { Awaited, Ready, LacksScene };
    struct BundleStatus {
        Bundle bundle;
        float progress;
    };

    explicit LoadedSceneState(std::string name) : sceneName(std::move(name)) {}

    bool wanted() const { return loadState == LoadState::Loaded; }
    void Mark(LoadState state);
    // The engine has been asked to load it and has not unloaded it since.
    bool sceneInManager() const { return _sceneInManager; }
    bool unloading() const { return _asynUnLoadOp != nullptr; }
    // The loaded scene, if it is.
    Handle<Scene> scene() const;

    // The steps are repeated each frame. This one asks for the bundle, unless the engine can do without.
    BundleStatus StepBundle();
    void BeginLoad();
    bool loadEnded() const;
    float loadProgress() const;
    // For a scene that the engine holds; true once it is out. A running load is waited for first.
    bool StepUnload();

    void LoadNow();
    void UnloadNow();

    // Calls the pending callback, once.
    void Report(bool loaded);
    std::string InfoLine() const;

    const std::string sceneName;
    cbDynamicSceneFinish finishCallback;

private:
    void Forget();

    LoadState loadState = LoadState::Loaded;
    bool _sceneInManager = false;
    bool _failureLogged = false;
    std::shared_ptr<AsyncOperation> _asynLoadOp;
    std::shared_ptr<AsyncOperation> _asynUnLoadOp;
};

}  // namespace kavrix
