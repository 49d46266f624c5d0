// Built-in render textures, movies, image effects, the unloading of unused assets, and the skill editor.
#include "app/process/base_proc_lua.h"
#include "app/services/service_hooks.h"
#include "app/services/services_types.h"
#include "core/vq_debug.h"
#include "engine/assets/resources.h"
#include "engine/device/movie_player.h"
#include "engine/reflect/type.h"
#include "engine/render/render_texture.h"
#include "presentation/effects/post_effects.h"

namespace kavrix {
namespace {

struct UnloadState {
    RoutineHandle unloading;
};

// Routines run on the host that ServiceHooks supplies, so one has to be set before scripts unload
// assets or play a movie with a callback.
RoutineHandle StartRoutine(Routine routine) {
    return ServiceHooks::Instance().routineHost()->StartCoroutine(std::move(routine));
}

// Waits at least one frame, even when the operation is done at once. The routine shares ownership
// of the operation, which therefore lasts across the frames.
Routine Unload() {
    VQDebug::LogWarning("BaseProcLua::UnloadUnusedAssets Start");
    const std::shared_ptr<AsyncOperation> operation = Resources::UnloadUnusedAssets();
    do {
        co_await NextFrame();
    } while (!operation->isDone());
    VQDebug::LogWarning("BaseProcLua::UnloadUnusedAssets End");
}

// A request made while an unloading runs is dropped, not queued; the handle in the run's state
// shows whether one does.
void UnloadUnusedAssets() {
    RoutineHandle& unloading = PerRun<UnloadState>().unloading;
    if (!unloading.running()) unloading = StartRoutine(Unload());
}

// The names are taken by value, because the routine goes on after its caller has returned and
// references would dangle.
Routine OnPlayMovieCallBack(std::string cbProc, std::string cbFunc) {
    co_await WaitForSeconds(1);
    // The process is looked up after the wait, so the call goes to the one that is current then,
    // and to none if it has gone.
    if (const auto process = BaseProcLua::Instance()) Util::CallMethod(cbProc, cbFunc, process->LuaClass(), process);
}

// One mode outside 0 to 3 drops the whole call, movie and callback alike, so the casts below only
// see numbers in that range.
void PlayMovie(const std::string& sMoviePath, int ctrlMode, int scalingMode, std::string cbProc, std::string cbFunc) {
    const auto isMode = [](int mode) { return mode >= 0 && mode <= 3; };
    if (!isMode(ctrlMode) || !isMode(scalingMode)) return;
    PlayFullScreenMovie(sMoviePath, static_cast<MovieControl>(ctrlMode), static_cast<MovieScaling>(scalingMode));
    // The callback is left out only when both names are empty.
    if (!cbProc.empty() || !cbFunc.empty()) StartRoutine(OnPlayMovieCallBack(std::move(cbProc), std::move(cbFunc)));
}

void AddCameraAlphaMask(GameObject* camera) {
    if (camera) camera->AddComponent<Role3DPicAlphaMask>();
}

// A null camera, or one that never got a mask, is passed over without an error.
void SetCameraAlphaMaskEnable(GameObject* camera, bool bEnable) {
    if (auto* mask = camera ? camera->FindComponent<Role3DPicAlphaMask>() : nullptr) mask->SetEnabled(bEnable);
}

}  // namespace

void DescribePresentationServices(Type<BaseProcLua>& type) {
    type.Static("ResourceLoadTexture", [](const std::string& path) { return Resources::Load<RenderTexture>(path); })
        .Static("UnloadUnusedAssets", &UnloadUnusedAssets)
        .Static("HSBControl_SetBrightness",
                [](float brightness) { ServiceHooks::Instance().setBrightness(brightness); })
        .Static("AddCameraAlphaMask", &AddCameraAlphaMask)
        .Static("SetCameraAlphaMaskEnable", &SetCameraAlphaMaskEnable)
        .Static("PlayMovie", &PlayMovie);
}

}  // namespace kavrix
