/*
 * Carries out scene switches and dynamic scene requests in small steps, one call of Update per
 * frame. The requests mark in each LoadedSceneState whether the scene is wanted and set flags;
 * Update then unloads what is unwanted, waits for unused assets to be released, fetches bundles,
 * loads the scenes and reports through callbacks. The switched scenes go first, and while they
 * wait for an unload or a release the dynamic ones stand still. Both lists share one release flag
 * and one running release.
 */
#include "content/resources/scene_mgr_new_ver.h"

#include <algorithm>

#include "content/content_hooks.h"
#include "content/resources/res_mgr.h"
#include "core/vq_debug.h"
#include "engine/assets/resources.h"
#include "engine/assets/scene_manager.h"
#include "engine/base/frame_time.h"
#include "engine/base/numbers.h"
#include "engine/base/text.h"
#include "engine/reflect/type.h"
#include "engine/render/camera.h"
#include "engine/render/lighting.h"
#include "engine/scene/layers.h"

namespace kavrix {
namespace {

using Scenes = std::vector<std::shared_ptr<LoadedSceneState>>;
using Bundle = LoadedSceneState::Bundle;
using enum LoadedSceneState::LoadState;

constexpr const char* kRelease = "SceneMgrNewVer::UnloadUnusedAssets";
constexpr const char* kDynamicRelease = "SceneMgrNewVer::UnloadUnusedAssets In Dynamic Unloading";
// The rest of the loading screen's bar is left to whoever asked for the switch.
constexpr float kShareOfBar = 0.9f;

struct CurrentSwitcher {
    Handle<SceneMgrNewVer> instance;
};

// The pointer stays valid when the list grows, since the list holds shared pointers and the state
// itself does not move.
LoadedSceneState* Find(const Scenes& scenes, const std::string& name) {
    const auto found = std::ranges::find(scenes, name, &LoadedSceneState::sceneName);
    return found == scenes.end() ? nullptr : found->get();
}

// Reusing the known entry is what keeps a scene loaded when it belongs to both the old and the new
// switch.
LoadedSceneState& FindOrAdd(Scenes& scenes, const std::string& name) {
    LoadedSceneState* known = Find(scenes, name);
    return known ? *known : *scenes.emplace_back(std::make_shared<LoadedSceneState>(name));
}

// Filters a copy: the unwanted entries stay in the caller's list, where a later request finds them
// again.
Scenes Wanted(Scenes scenes) {
    std::erase_if(scenes, [](const auto& scene) { return !scene->wanted(); });
    return scenes;
}

// An unload that has begun is finished even when the scene is wanted again; it is then loaded anew.
bool MustUnload(const LoadedSceneState& scene) { return !scene.wanted() || scene.unloading(); }

// Starts every load before testing any, so that they run side by side. True means that all have
// ended, not that all succeeded, so callers still look at scene(). An empty list is true at once.
bool LoadAll(const Scenes& scenes) {
    for (const auto& scene : scenes) scene->BeginLoad();
    return std::ranges::all_of(scenes, &LoadedSceneState::loadEnded);
}

// With bSkipStory on, "Town_Story01" is left out but "Town_Story02" is not; with bSkipGameScene
// on, "CreateCharacter" is the one scene that still loads.
bool IsSkipped(const std::string& name) {
    const ResMgr& resources = ResMgr::Instance();
    return (resources.bSkipStory && name.ends_with("_Story01")) ||
           (resources.bSkipGameScene && name != "CreateCharacter");
}

// Rounds down, so 0.996 is 99 and 100 appears only when the progress is full.
int Percent(float progress) { return FloorToInt(100 * progress); }

// A layer name that is not known gives a negative number, and the object then keeps its layer.
void MoveToLayer(GameObject& object, std::string_view layerName) {
    if (const int layer = LayerMask::NameToLayer(layerName); layer >= 0) object.SetLayer(layer);
}

// A root already on another layer is left alone with everything below it. Under a Default root,
// children that have a layer of their own keep it.
void MoveFromDefaultToSceneLayer(GameObject& root) {
    const int defaultLayer = LayerMask::NameToLayer("Default");
    if (root.layer() != defaultLayer) return;
    for (const Handle<Transform>& each : root.GetComponentsInChildren<Transform>(true)) {
        if (each->gameObject().layer() == defaultLayer) MoveToLayer(each->gameObject(), "scene");
    }
}

}  // namespace

Handle<SceneMgrNewVer> SceneMgrNewVer::instance() { return PerRun<CurrentSwitcher>().instance; }

SceneMgrNewVer::SceneMgrNewVer() { PerRun<CurrentSwitcher>().instance = this; }

Handle<Scene> SceneMgrNewVer::MainScene() const {
    return _mainScene.empty() ? nullptr : SceneManager::GetSceneByName(_mainScene);
}

// Does no loading itself; Update sees the marks and flags in the next frames. Everything is marked
// Unloaded first and the named scenes Loaded afterwards, so a scene in both the old and the new
// list ends up wanted and is not unloaded.
bool SceneMgrNewVer::SwitchScene(std::string_view allSceneName, cbSwitchScene cb, Value obj) {
    for (const auto& scene : _curLoadedScene) scene->Mark(Unloaded);
    for (const auto& scene : _curDynamicLoadedScene) scene->Mark(Unloaded);
    const std::vector<std::string> names = Split(allSceneName, ',');
    // Kept even when IsSkipped drops the scene below; MainScene() then finds it only if it is
    // loaded by other means.
    _mainScene = names.front();
    for (const std::string& name : names) {
        // An empty part, as in "Town,,Cave", adds no scene.
        if (!name.empty() && !IsSkipped(name)) FindOrAdd(_curLoadedScene, name).Mark(Loaded);
    }
    // The dynamic flag is set as well, because StepDynamic is what unloads the dynamic scenes just
    // marked. Clearing the unloading flags ends a running DestroyCurrentScene; what it had not
    // finished is left to MustUnload.
    _isLoading = _isDynamicLoading = true;
    _isUnloading = _isDynamicUnloading = false;
    _loadingProgress = 0;
    _loadedCallback = std::move(cb);
    _loadedCallbackObj = std::move(obj);
    ContentHooks::Instance().showLoading();
    ContentHooks::Instance().setBarText("", "");
    return true;
}

void SceneMgrNewVer::DestroyCurrentScene() {
    // Update reaches StepUnloadAll only while the matching loading flag is off, so both are
    // cleared along with setting the unloading ones.
    _isLoading = _isDynamicLoading = false;
    _isUnloading = _isDynamicUnloading = true;
    // The abandoned switch's callback is dropped without being called. The switched scenes need no
    // marks, as StepUnloadAll ignores them and the next SwitchScene sets them afresh.
    _loadedCallback = nullptr;
    _loadedCallbackObj = {};
    // Or the next dynamic request would bring them all back.
    for (const auto& scene : _curDynamicLoadedScene) scene->Mark(Unloaded);
}

void SceneMgrNewVer::Update() {
    // With no flag set, StepUnloadAll answers true at once, so an idle frame falls straight
    // through to the end.
    if (!(_isLoading ? StepSwitch() : StepUnloadAll(_curLoadedScene, _isUnloading, kDynamicRelease))) return;
    if (!(_isDynamicLoading ? StepDynamic() : StepUnloadAll(_curDynamicLoadedScene, _isDynamicUnloading, kRelease))) {
        return;
    }
    // Set by TestLoadScene. The flag stays up until the main scene can be found, which may take
    // some frames.
    if (_checkActiveMainScene && MainScene()) {
        SceneManager::SetActiveScene(*MainScene());
        _checkActiveMainScene = false;
    }
}

// True once the scene is gone. A release of unused assets is asked for only when an unload ended
// here, not for a scene that was not loaded in the first place.
bool SceneMgrNewVer::StepUnload(LoadedSceneState& scene) {
    if (!scene.sceneInManager()) return true;
    if (!scene.StepUnload()) return false;
    _bNeedUnloadUnusedAssets = true;
    return true;
}

// `running` is one of the unloading flags, cleared only after the release has ended too. The
// scenes go one after another, since all_of stops at the first that is still unloading; the next
// frame starts again from the front, where scenes already gone pass at once.
bool SceneMgrNewVer::StepUnloadAll(const SceneList& scenes, bool& running, const char* logLabel) {
    if (!running) return true;
    if (!std::ranges::all_of(scenes, [this](const auto& scene) { return StepUnload(*scene); })) return false;
    if (!StepRelease(logLabel)) return false;
    running = false;
    return true;
}

// Takes several calls for one release: the first finds the flag set, starts the operation and
// answers false, the following ones answer false until it is done, and the next answers true.
// Without a flag or a running operation the answer is true at once.
bool SceneMgrNewVer::StepRelease(const char* logLabel, bool mapChanges) {
    // Looked at before the flag, so a release begun for one list is also waited for by the other,
    // and a flag set in the meantime stays up for a later call.
    if (_waitUnloadUnusedAssets) {
        if (!_waitUnloadUnusedAssets->isDone()) return false;
        _waitUnloadUnusedAssets = nullptr;
        VQDebug::LogWarningFormat("{0} Finish {1}", logLabel, Time::realtimeSinceStartup());
        return true;
    }
    // Taking the flag down here makes one release serve all the unloads before it.
    if (!std::exchange(_bNeedUnloadUnusedAssets, false)) return true;
    // Done before UnloadUnusedAssets, so that whatever these calls let go of can be freed by the
    // same release.
    if (mapChanges) {
        ContentHooks::Instance().clearSequences();
        ResMgr::Instance().UnloadAssetAfterChangeMap();
        ContentHooks::Instance().clearMusicCache();
    }
    _waitUnloadUnusedAssets = Resources::UnloadUnusedAssets();
    VQDebug::LogWarningFormat("{0} Start {1}", logLabel, Time::realtimeSinceStartup());
    return false;
}

bool SceneMgrNewVer::StepSwitch() {
    const float before = _loadingProgress;
    // Shows the progress of the frame before: at 0.5 the bar stands at 0.45.
    ContentHooks::Instance().setBarProgress(kShareOfBar * before);
    for (const auto& scene : _curLoadedScene) {
        if (MustUnload(*scene) && !StepUnload(*scene)) return false;
    }
    // With game scenes skipped there may be no unload to raise the flag, and without it
    // StepRelease would pass over the cleanup for a map change.
    if (ResMgr::Instance().bSkipGameScene) _bNeedUnloadUnusedAssets = true;
    if (!StepRelease(kRelease, true)) return false;
    LoadSwitchedScenes();
    if (Percent(_loadingProgress) > Percent(before)) {
        VQDebug::LogWarningFormat("SceneMgrNewVer::Update LoadScene {0}%", Percent(_loadingProgress));
    }
    // Also true while bundles and loads are still under way, so the dynamic scenes get their turn
    // in the same frame.
    return true;
}

// The bundles are the first half of the progress, the loads the second.
void SceneMgrNewVer::LoadSwitchedScenes() {
    const SceneList scenes = Wanted(_curLoadedScene);
    // Half of the average, with 0 for an empty list instead of a division by zero. Two scenes at 1
    // and 0.5 give 0.5 * 1.5 / 2 = 0.375.
    const auto halfOf = [&](float sum) { return scenes.empty() ? 0 : 0.5f * sum / static_cast<float>(scenes.size()); };

    float arrived = 0;
    bool allArrived = true;
    // No early exit, so that every bundle is stepped in every frame and they arrive side by side.
    for (const auto& scene : scenes) {
        const auto [bundle, progress] = scene->StepBundle();
        arrived += progress;
        allArrived &= bundle == Bundle::Ready;
    }
    _loadingProgress = halfOf(arrived);
    if (!allArrived) return;

    // Reached only with all bundles ready. An empty list gets here in its first pass and finishes
    // the switch at once.
    const bool allLoaded = LoadAll(scenes);
    float loaded = 0;
    for (const auto& scene : scenes) loaded += scene->loadProgress();
    // With one of two scenes loaded and the other at 0, this is 0.5 + 0.25 = 0.75.
    _loadingProgress = 0.5f + halfOf(loaded);
    if (allLoaded) FinishSwitch(scenes);
}

void SceneMgrNewVer::FinishSwitch(const SceneList& scenes) {
    // The flag and the callback are cleared before the callback runs; clearing them afterwards
    // would wipe out a new switch started inside it.
    _isLoading = false;
    const cbSwitchScene callback = std::exchange(_loadedCallback, nullptr);
    const Value callbackObject = std::exchange(_loadedCallbackObj, {});

    bool isOK = true;
    // Assumes that the sequences can go; PostProcessSceneObjects takes this back when it meets the
    // root of a cut scene.
    ResMgr::Instance().bClearSequence = true;
    for (const auto& state : scenes) {
        if (const Handle<Scene> scene = state->scene()) {
            PostProcessSceneObjects(scene->GetRootGameObjects());
        } else {
            // The load ended but left no scene. The entry is unloaded and the others are still
            // processed, so the callback comes once, with isOK false.
            state->UnloadNow();
            isOK = false;
        }
    }
    if (ResMgr::Instance().bClearSequence) ContentHooks::Instance().clearSequences();
    if (MainScene()) SceneManager::SetActiveScene(*MainScene());
    if (callback) Guarded("scene switch callback", [&] { callback(callbackObject, "", isOK); });
}

bool SceneMgrNewVer::StepDynamic() {
    // Cleared first, so that a request made inside a callback sets it again.
    _isDynamicLoading = false;
    const auto unload = [this](const std::shared_ptr<LoadedSceneState>& scene) {
        if (MustUnload(*scene) && !StepUnload(*scene)) return false;
        if (!scene->wanted()) scene->Report(false);
        return true;
    };
    // Walks a copy of the list, because Report may run a callback that adds a scene. The && keeps
    // the order: no release before every unload has ended, no load before the release has.
    const bool done = std::ranges::all_of(SceneList(_curDynamicLoadedScene), unload) && StepRelease(kDynamicRelease) &&
                      LoadDynamicScenes();
    // Comes back next frame, unless a callback has called DestroyCurrentScene, whose cleared flag
    // must then stay cleared.
    if (!done && !_isDynamicUnloading) _isDynamicLoading = true;
    return done;
}

bool SceneMgrNewVer::LoadDynamicScenes() {
    const SceneList scenes = Wanted(_curDynamicLoadedScene);
    bool allArrived = true;
    for (const auto& scene : scenes) {
        const Bundle bundle = scene->StepBundle().bundle;
        allArrived &= bundle == Bundle::Ready;
        // The bundle came without the scene, so the entry is dropped to keep it from holding up
        // the rest. allArrived is false by now, so the others are tried again next frame. Erasing
        // is possible inside the loop because `scenes` is a copy.
        if (bundle == Bundle::LacksScene) {
            std::erase(_curDynamicLoadedScene, scene);
            break;
        }
    }
    if (!allArrived || !LoadAll(scenes)) return false;

    // Covers every wanted dynamic scene, including those loaded by earlier requests, so the
    // processing has to bear being repeated.
    for (const auto& state : scenes) {
        if (!state->wanted()) continue;  // an earlier callback has let go of it
        const Handle<Scene> scene = state->scene();
        scene ? PostProcessSceneObjects(scene->GetRootGameObjects()) : state->UnloadNow();
        state->Report(static_cast<bool>(scene));
    }
    return true;
}

void SceneMgrNewVer::LoadDynamicSceneByName(const std::string& sSceneName, cbDynamicSceneFinish finishCallback) {
    // A request dropped here gets no callback.
    if (_isUnloading || _isDynamicUnloading || ResMgr::Instance().bSkipGameScene) return;
    LoadedSceneState& scene = FindOrAdd(_curDynamicLoadedScene, sSceneName);
    scene.Mark(Loaded);
    _isDynamicLoading = true;
    // A scene that is still to come, or that is being unloaded and will be loaded anew, answers
    // later through Report; the new callback replaces one still waiting. A scene already there
    // answers at once.
    if (!scene.sceneInManager() || scene.unloading()) {
        scene.finishCallback = std::move(finishCallback);
    } else if (finishCallback) {
        finishCallback(sSceneName, true);
    }
}

void SceneMgrNewVer::UnloadDynamicSceneByName(const std::string& sSceneName, cbDynamicSceneFinish finishCallback) {
    if (_isUnloading || _isDynamicUnloading) return;
    LoadedSceneState* scene = Find(_curDynamicLoadedScene, sSceneName);
    if (scene) scene->Mark(Unloaded);
    _isDynamicLoading = true;
    // A loaded scene answers after its unload; one that is unknown or not loaded answers at once.
    // In both cases false stands for "not loaded", as in StepDynamic.
    if (scene && scene->sceneInManager()) {
        scene->finishCallback = std::move(finishCallback);
    } else if (finishCallback) {
        finishCallback(sSceneName, false);
    }
}

void SceneMgrNewVer::PostProcessSceneObjects(const SceneRoots& sceneRoot, int) {
    if (!sceneRoot) return;
    for (const Handle<GameObject>& root : *sceneRoot) {
        // The whole root object is switched off, and with it everything below it.
        if (root && (root->FindComponent<Camera>() || root->FindComponent<Light>())) root->SetActive(false);
        if (!root) continue;
        // One such root is enough: the flag is only lowered here, and FinishSwitch raises it
        // before it goes through the scenes.
        if (ContentHooks::Instance().isCutSceneRoot(*root)) ResMgr::Instance().bClearSequence = false;
        if (root->name() == "Terrain") {
            MoveToLayer(*root, "LandScape");
        } else {
            MoveFromDefaultToSceneLayer(*root);
        }
    }
}

// Null while a switch or an unload is running and for an index outside the list. Entries are not
// removed from that list, so scenes switched away from still count in the index.
LoadedSceneState* SceneMgrNewVer::SceneUnderTest(int index) const {
    const bool available = !_isLoading && !_isUnloading && index >= 0 && index < std::ssize(_curLoadedScene);
    return available ? _curLoadedScene[index].get() : nullptr;
}

void SceneMgrNewVer::TestLoadScene(int index) {
    LoadedSceneState* scene = SceneUnderTest(index);
    if (!scene || scene->sceneInManager()) return;
    scene->LoadNow();
    if (index == 0) _checkActiveMainScene = true;
}

void SceneMgrNewVer::TestUnloadScene(int index) {
    if (LoadedSceneState* scene = SceneUnderTest(index)) scene->UnloadNow();
}

void SceneMgrNewVer::ShowCurrentSceneInfo() const {
    std::string info = "CurrentSceneInfo\n";
    info += "\tBaseScene\n";
    for (const auto& scene : _curLoadedScene) info += scene->InfoLine();
    info += "\tDynamicScene\n";
    for (const auto& scene : _curDynamicLoadedScene) info += scene->InfoLine();
    VQDebug::LogWarning(info);
}

void SceneMgrNewVer::Describe(Type<SceneMgrNewVer>& type) {
    // Defaults belongs to the method named just before it and fills its last parameters: for
    // SwitchScene the callback and its object, for PostProcessSceneObjects the light map index.
    type.Extends<Object>()
        .RunField("instance", &CurrentSwitcher::instance)
        .Property("MainScene", &SceneMgrNewVer::MainScene)
        .Property("LoadProgress", &SceneMgrNewVer::LoadProgress)
        .Method("SwitchScene", &SceneMgrNewVer::SwitchScene)
        .Defaults(nullptr, nullptr)
        .Method("Update", &SceneMgrNewVer::Update)
        .Method("PostProcessSceneObjects", &SceneMgrNewVer::PostProcessSceneObjects)
        .Defaults(0)
        .Method("DestroyCurrentScene", &SceneMgrNewVer::DestroyCurrentScene)
        .Method("TestLoadScene", &SceneMgrNewVer::TestLoadScene)
        .Method("TestUnloadScene", &SceneMgrNewVer::TestUnloadScene)
        .Method("LoadDynamicSceneByName", &SceneMgrNewVer::LoadDynamicSceneByName)
        .Method("UnloadDynamicSceneByName", &SceneMgrNewVer::UnloadDynamicSceneByName)
        .Method("ShowCurrentSceneInfo", &SceneMgrNewVer::ShowCurrentSceneInfo);
}

}  // namespace kavrix
