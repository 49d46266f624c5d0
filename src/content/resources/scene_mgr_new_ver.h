// Moves the game from one set of scenes to another, and keeps the dynamic scenes that scripts load one by one beside
// them. The engine hub owns it and calls Update every frame; nothing waits.
#pragma once

#include <optional>
#include <vector>

#include "content/resources/loaded_scene_state.h"
#include "engine/reflect/value.h"

namespace kavrix {

class GameObject;

class SceneMgrNewVer : public Object {
public:
    // `isOK` is false when a scene turned out damaged.
    using cbSwitchScene = std::function<void(const Value& obj, const std::string& sLevelName, bool isOK)>;
    using SceneRoots = std::optional<std::vector<Handle<GameObject>>>;

    // The one made last.
    static Handle<SceneMgrNewVer> instance();
    SceneMgrNewVer();

    // `allSceneName` lists the scenes, the main one first, with commas. It replaces a running switch, whose callback is
    // then never called, and unloads every dynamic scene. The loading screen is shown; the callback's owner hides it.
    bool SwitchScene(std::string_view allSceneName, cbSwitchScene cb, Value obj = {});
    // Abandons a running switch and unloads every scene.
    void DestroyCurrentScene();
    void Update();

    float LoadProgress() const { return _isLoading ? _loadingProgress : 1; }
    Handle<Scene> MainScene() const;

    // Both are ignored while every scene is being unloaded.
    void LoadDynamicSceneByName(const std::string& sSceneName, cbDynamicSceneFinish finishCallback);
    void UnloadDynamicSceneByName(const std::string& sSceneName, cbDynamicSceneFinish finishCallback);

    // Switches off a loaded scene's own cameras and lights, and puts its objects on the map's layers.
    void PostProcessSceneObjects(const SceneRoots& sceneRoot, int lightMapIndex = 0);

    // For developers: the switched scene at this place of the list, at once.
    void TestLoadScene(int index);
    void TestUnloadScene(int index);
    void ShowCurrentSceneInfo() const;

    static void Describe(Type<SceneMgrNewVer>& type);

private:
    // Passed by value where a callback may change the list.
    using SceneList = std::vector<std::shared_ptr<LoadedSceneState>>;

    // Each of these answers false when it has to wait, which ends the frame's update.
    bool StepSwitch();
    bool StepDynamic();
    bool StepUnloadAll(const SceneList& scenes, bool& running, const char* logLabel);
    bool StepUnload(LoadedSceneState& scene);
    bool StepRelease(const char* logLabel, bool mapChanges = false);

    void LoadSwitchedScenes();
    void FinishSwitch(const SceneList& scenes);
    bool LoadDynamicScenes();
    LoadedSceneState* SceneUnderTest(int index) const;

    SceneList _curLoadedScene;
    SceneList _curDynamicLoadedScene;
    std::string _mainScene;
    cbSwitchScene _loadedCallback;
    Value _loadedCallbackObj;
    float _loadingProgress = 1;
    bool _isLoading = false;
    bool _isUnloading = false;
    bool _isDynamicLoading = false;
    bool _isDynamicUnloading = false;
    bool _checkActiveMainScene = false;
    bool _bNeedUnloadUnusedAssets = false;
    std::shared_ptr<AsyncOperation> _waitUnloadUnusedAssets;
};

}  // namespace kavrix
