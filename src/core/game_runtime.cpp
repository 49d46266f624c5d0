/*
 * Keeps the run's state in a per-run RunState and not in the component, so the static accessors
 * need no instance. The component itself outlives scene changes and raises the shutdown flag when
 * the application quits.
 */
#include "core/game_runtime.h"

#include "engine/reflect/type.h"

namespace kavrix {
namespace {

struct RunState {
    bool _shuttingDown = false;
    GameRuntime::Uid _loadedSceneUid{};
    std::string _loadedSceneName;
};

}  // namespace

bool GameRuntime::IsShuttingDown() {
    // Looks the state up without creating it; a run that has none yet counts as not shutting down.
    const auto* state = FindPerRun<RunState>();
    return state && state->_shuttingDown;
}

GameRuntime::Uid GameRuntime::LoadedSceneUid() { return PerRun<RunState>()._loadedSceneUid; }

void GameRuntime::SetLoadedSceneUid(const Uid& uid) { PerRun<RunState>()._loadedSceneUid = uid; }

std::string GameRuntime::LoadedSceneName() { return PerRun<RunState>()._loadedSceneName; }

void GameRuntime::SetLoadedSceneName(std::string name) { PerRun<RunState>()._loadedSceneName = std::move(name); }

void GameRuntime::Awake() { DontDestroyOnLoad(gameObject()); }

void GameRuntime::OnApplicationQuit() { PerRun<RunState>()._shuttingDown = true; }

void GameRuntime::Describe(Type<GameRuntime>& type) { type.Extends<Behaviour>().NativeOnly(); }

}  // namespace kavrix
