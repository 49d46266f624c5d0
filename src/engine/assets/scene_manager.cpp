/*
 * Finds stored scenes by name, builds them and lets them replace or join the loaded ones.
 * FindSceneFile picks the file, Build imports it and makes the scene, and Load wraps that with the
 * nesting limit, the loaded event and the error text. LoadScene goes this way at once and logs a
 * failure; LoadSceneAsync picks the file at once but leaves Load to an operation. Both events and
 * the nesting depth share one SceneLoading, reached through PerRun.
 */
#include "engine/assets/scene_manager.h"

#include <fmt/format.h>

#include "engine/assets/load_operations.h"
#include "engine/assets/stored_scene.h"
#include "engine/base/scope_exit.h"
#include "engine/reflect/type.h"

namespace kavrix {
namespace {

// A scene whose objects load it again as they wake would never end.
constexpr int kDeepestNestedLoad = 8;

struct SceneLoading {
    Event<Handle<Scene>, LoadSceneMode> loaded;
    Event<std::string> unloaded;
    int depth = 0;
};

struct SceneFile {
    // Keeps the store reachable between finding the file and building the scene, which may be
    // frames apart.
    std::shared_ptr<OpenBundle> source;
    std::string path;
};

// A bundle's scene comes before the application's, as it may be a patch for it.
std::optional<SceneFile> FindSceneFile(const std::string& name) {
    const AssetLibrary& library = AssetLibrary::Current();
    auto sources = library.openBundles();
    sources.push_back(std::make_shared<OpenBundle>(OpenBundle{library.scenes()}));
    for (const auto& source : sources) {
        const auto files = source->store->Find(name + StoredScene::kExtension);
        // Only the first match of a source counts; if it is no scene file, the search moves on to
        // the next source.
        if (!files.empty() && StoredScene::IsSceneFile(files.front())) return SceneFile{source, files.front()};
    }
    return std::nullopt;
}

bool Unload(Handle<Scene> scene) {
    if (!scene) return false;
    // Copied beforehand, since the event is raised when the scene has already gone.
    const std::string name = scene->name();
    scene->Unload();
    SceneManager::sceneUnloaded().Invoke(name);
    return true;
}

Handle<Scene> Build(const SceneFile& file, const std::string& name, LoadSceneMode mode) {
    AssetStore& store = *file.source->store;
    // A file that yields no StoredScene makes at(0) throw, which Load reports like other failures.
    const auto stored = AssetsOfType<StoredScene>(store.Import(file.path)).at(0);
    const bool single = mode == LoadSceneMode::Single;
    // An additive load can skip this trial build, as its failure costs no scene but the new one.
    if (single) stored->Check(store);  // before anything is given up for it

    // Listed before Create, so that the new scene is not among those unloaded.
    const auto replaced = single ? Scene::All() : std::vector<Handle<Scene>>{};
    const Handle<Scene> scene = Scene::Create(name);
    // Switched before the old scenes go, so handlers of sceneUnloaded already find the new scene
    // active.
    if (single) Scene::SetActive(*scene);
    for (const Handle<Scene>& old : replaced) Unload(old);
    try {
        stored->BuildInto(*scene, store);
    } catch (...) {
        // Calls the scene directly instead of the helper above, so that no sceneUnloaded is raised
        // for a scene that was never announced as loaded.
        if (scene) scene->Unload();
        throw;
    }
    return scene;
}

// Throws with the whole story.
Handle<Scene> Load(const std::optional<SceneFile>& file, const std::string& name, LoadSceneMode mode) try {
    if (!file) throw LoadError("it is neither in the application nor in an open bundle");
    int& depth = PerRun<SceneLoading>().depth;
    // Depths 0 to 7 pass, so a ninth load inside eight others is refused. The test comes before
    // the increment, as a refused load has nothing to take back.
    if (depth >= kDeepestNestedLoad) throw LoadError("too many scene loads are nested");
    ++depth;
    const ScopeExit leave([&] { --depth; });

    const Handle<Scene> scene = Build(*file, name, mode);
    // The depth is still raised here, so a load that a handler starts counts as nested too.
    if (scene) SceneManager::sceneLoaded().Invoke(scene, mode);
    return scene;
} catch (const std::exception& error) {
    // Turns each standard exception into a LoadError, the type that LoadScene catches and logs.
    throw LoadError(fmt::format("Couldn't load the scene {}: {}", name, error.what()));
}

}  // namespace

bool SceneManager::CanLoadScene(const std::string& name) { return FindSceneFile(name).has_value(); }

Handle<Scene> SceneManager::LoadScene(const std::string& name, LoadSceneMode mode) try {
    return Load(FindSceneFile(name), std::string(name), mode);  // the name may be that of a scene about to go
} catch (const LoadError& error) {
    EngineLog::Error(error.what());
    return nullptr;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name, LoadSceneMode mode) {
    // Settled now, so bundles opened while the operation runs do not change which file is loaded.
    const auto file = FindSceneFile(name);
    const auto load = [file, name, mode] {
        Load(file, name, mode);
        return AssetList{};
    };
    // Load still runs without a file: it throws the error for a missing scene inside the operation
    // instead of at the caller.
    if (!file) return DoNextFrame(load);
    return LoadOverFrames(file->source, {file->path}, load);
}

bool SceneManager::LoadStartScene() { return LoadScene(kStartScene) != nullptr; }

bool SceneManager::UnloadScene(const std::string& name) { return Unload(Scene::Find(name)); }

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(const std::string& name) {
    // The scene is looked up now, so a later one of the same name is not unloaded in its place.
    return DoNextFrame([scene = Scene::Find(name)] { Unload(scene); });
}

Handle<Scene> SceneManager::GetSceneByName(const std::string& name) { return Scene::Find(name); }

Handle<Scene> SceneManager::GetActiveScene() { return Scene::Active(); }

void SceneManager::SetActiveScene(Scene& scene) { Scene::SetActive(scene); }

Event<Handle<Scene>, LoadSceneMode>& SceneManager::sceneLoaded() { return PerRun<SceneLoading>().loaded; }

Event<std::string>& SceneManager::sceneUnloaded() { return PerRun<SceneLoading>().unloaded; }

void SceneManager::Describe(Type<SceneManager>& type) {
    type.Static("CanLoadScene", &SceneManager::CanLoadScene)
        .Static("LoadScene", &SceneManager::LoadScene)
        .Defaults(LoadSceneMode::Single)
        .Static("LoadSceneAsync", &SceneManager::LoadSceneAsync)
        .Defaults(LoadSceneMode::Single)
        .Static("UnloadScene", &SceneManager::UnloadScene)
        .Static("UnloadSceneAsync", &SceneManager::UnloadSceneAsync)
        .Static("GetSceneByName", &SceneManager::GetSceneByName)
        .Static("GetActiveScene", &SceneManager::GetActiveScene)
        .Static("SetActiveScene", &SceneManager::SetActiveScene)
        .StaticProperty("sceneLoaded", []() -> EventBase& { return sceneLoaded(); })
        .StaticProperty("sceneUnloaded", []() -> EventBase& { return sceneUnloaded(); });
}

}  // namespace kavrix
