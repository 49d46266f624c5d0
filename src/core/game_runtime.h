// The state of the run as a whole. It learns that the application quits through its component, so the shell touches it
// at the start.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/singleton_base.h"

namespace kavrix {

enum class GameRuntimeMode { Editor, Production };

class GameRuntime : public SingletonBase<GameRuntime> {
public:
    using Uid = std::array<std::uint8_t, 16>;

    // Safe to ask in a destructor.
    static bool IsShuttingDown();
    static GameRuntimeMode Mode() { return GameRuntimeMode::Production; }

    static Uid LoadedSceneUid();
    static void SetLoadedSceneUid(const Uid& uid);
    static std::string LoadedSceneName();
    static void SetLoadedSceneName(std::string name);

    // Content always comes in bundles from the patch host; setting these changes nothing.
    static bool LoadFromAbd() { return true; }
    static void SetLoadFromAbd(bool) {}
    static bool LoadAssetBundleFromPatchServer() { return true; }
    static void SetLoadAssetBundleFromPatchServer(bool) {}

    static void Describe(Type<GameRuntime>& type);

protected:
    void Awake() override;
    void OnApplicationQuit() override;
};

}  // namespace kavrix
