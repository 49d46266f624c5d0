/*
 * Takes one scene through its bundle, its load and its unload, either in steps repeated each frame
 * or at once with LoadNow and UnloadNow. The steps run from StepBundle, until it answers Ready, to
 * BeginLoad and then loadEnded; StepUnload leads back out. _sceneInManager is set as soon as a
 * load has begun, so scene() also checks that the load has ended and no unload is running.
 */
#include "content/resources/loaded_scene_state.h"

#include "content/resources/res_mgr.h"
#include "core/vq_debug.h"
#include "engine/assets/scene_manager.h"

namespace kavrix {

void LoadedSceneState::Mark(LoadState state) {
    loadState = state;
    // A new mark lets a bundle failure be logged once more.
    _failureLogged = false;
}

Handle<Scene> LoadedSceneState::scene() const {
    return _sceneInManager && loadEnded() && !unloading() ? SceneManager::GetSceneByName(sceneName) : nullptr;
}

LoadedSceneState::BundleStatus LoadedSceneState::StepBundle() {
    ResMgr& resources = ResMgr::Instance();
    // An open bundle offers its scene before its dependencies are there, so a request that was made is waited for.
    const bool canLoad = SceneManager::CanLoadScene(sceneName);
    if (_sceneInManager || (canLoad && !resources.IsSceneRequested(sceneName))) return {Bundle::Ready, 1};

    const float progress = resources.LoadScene(sceneName);
    if (progress == 1 && canLoad) return {Bundle::Ready, 1};
    if (progress == 1) {
        VQDebug::LogWarning("SceneMgrNewVer::CanStreamedLevelBeLoaded fail " + sceneName);
        return {Bundle::LacksScene, 1};
    }
    const std::string failure = resources.SceneBundleError(sceneName);
    // The flag is tested last, so it is set only when there is a failure to log. The answer stays
    // Awaited, and the next frame asks again.
    if (!failure.empty() && !std::exchange(_failureLogged, true)) {
        VQDebug::LogErrorFormat("SceneMgrNewVer: the bundle of scene {0} cannot be loaded: {1}", sceneName, failure);
    }
    return {Bundle::Awaited, progress};
}

void LoadedSceneState::BeginLoad() {
    if (_sceneInManager) return;
    _asynLoadOp = SceneManager::LoadSceneAsync(sceneName, LoadSceneMode::Additive);
    _sceneInManager = true;
}

// No operation counts as ended, which is the case after LoadNow.
bool LoadedSceneState::loadEnded() const { return !_asynLoadOp || _asynLoadOp->isDone(); }

float LoadedSceneState::loadProgress() const { return _asynLoadOp ? _asynLoadOp->progress() : 1; }

bool LoadedSceneState::StepUnload() {
    if (!loadEnded()) return false;
    // Started in the first call after the load has ended; the later calls only poll it.
    if (!_asynUnLoadOp) _asynUnLoadOp = SceneManager::UnloadSceneAsync(sceneName);
    if (!_asynUnLoadOp->isDone()) return false;
    // Clears both operations, so that BeginLoad can start over and unloading() is false again.
    Forget();
    return true;
}

void LoadedSceneState::LoadNow() {
    if (_sceneInManager) return;
    Mark(LoadState::Loaded);
    _sceneInManager = static_cast<bool>(SceneManager::LoadScene(sceneName, LoadSceneMode::Additive));
}

void LoadedSceneState::UnloadNow() {
    if (!_sceneInManager) return;
    Forget();
    Mark(LoadState::Unloaded);
    SceneManager::UnloadScene(sceneName);
}

void LoadedSceneState::Forget() {
    _sceneInManager = false;
    _asynLoadOp = _asynUnLoadOp = nullptr;
}

void LoadedSceneState::Report(bool loaded) {
    // Taken out before the call, so a new callback that is set while this one runs is kept for the
    // next report.
    if (const cbDynamicSceneFinish callback = std::exchange(finishCallback, nullptr)) {
        Guarded("dynamic scene callback", [&] { callback(sceneName, loaded); });
    }
}

std::string LoadedSceneState::InfoLine() const {
    return Format("\t\tSceneName: {0}{1} 已載入: {2} 載入狀態: {3}\n", sceneName, ResMgr::GetTabsByString(sceneName),
                  _sceneInManager ? "True " : "False", wanted() ? "載入中" : "卸載中");
}

}  // namespace kavrix
