// Loads and unloads stored scenes by name: those in the application's "Scenes" folder and those of the open bundles.
// The loaded scenes themselves, and which one is active, are in scene/scene.h.
#pragma once

#include <memory>
#include <string>

#include "engine/assets/async_operation.h"
#include "engine/reflect/event.h"
#include "engine/scene/scene.h"

namespace kavrix {

enum class LoadSceneMode { Single, Additive };

class SceneManager {
public:
    static constexpr const char* kStartScene = "Start";

    static bool CanLoadScene(const std::string& name);

    // `Single` replaces all loaded scenes and makes this one active. A scene that is missing or damaged is logged,
    // changes nothing and gives no scene; over frames, the operation ends with that error.
    static Handle<Scene> LoadScene(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name,
                                                          LoadSceneMode mode = LoadSceneMode::Single);
    // False, with the reason logged, when the application has no start scene that loads.
    static bool LoadStartScene();

    // False when no scene of that name is loaded. The operation is never null, and has nothing to do in that case.
    static bool UnloadScene(const std::string& name);
    static std::shared_ptr<AsyncOperation> UnloadSceneAsync(const std::string& name);

    // No scene unless one of that name is loaded.
    static Handle<Scene> GetSceneByName(const std::string& name);
    static Handle<Scene> GetActiveScene();
    static void SetActiveScene(Scene& scene);

    // After the scene's objects have woken, and with the scene's name after they have gone.
    static Event<Handle<Scene>, LoadSceneMode>& sceneLoaded();
    static Event<std::string>& sceneUnloaded();

    static void Describe(Type<SceneManager>& type);
};

}  // namespace kavrix
