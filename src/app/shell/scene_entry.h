// The entry component of the start scene. On top of the engine hub it builds and updates the UI layers, launches the
// first process, and carries out a request to quit. Scripts never see its name, which is that of their first function.
#pragma once

#include "app/process/base_proc.h"
#include "app/services/gui_layers.h"
#include "app/shell/vq_engine_unity.h"

namespace kavrix {

class Camera;
class PostEffect_HSBControl;

class Main final : public VQEngineUnity {
public:
    static Handle<Main> Instance() { return Engine().As<Main>(); }

    void LunchGame() const;

    // Both open their window on the system layer, unless they have done so.
    static void LoadLoadingScreens();
    static void CreateDevelopWnd();
    static void ToggleDevelpWndVisible();

    // Does nothing unless the object has a brightness controller.
    static void SetBrightness(float brightness);

    // Shares a picture of the next frame on the social platform.
    void ActiveTestFlag() { testFlag = true; }

    // Frames per second, sampled twice a second.
    float fCurFps() const { return _fCurFps; }
    // These two are optional parts of the scene.
    Handle<Camera> mainCamera() const { return _MainCamera; }
    Handle<GameObject> objFPS() const { return _objFPS; }

    static void Describe(Type<Main>& type);

private:
    static constexpr float fCheckFpsInterval = 0.5f;

    void Awake() override;
    void OnDestroy() override;
    void on_Start() override;
    void on_Update() override;
    void on_ApplicationPause(bool paused) override;
    void on_ApplicationFocus(bool hasFocus) override;

    Routine SampleFrameRate();
    void DetectEscape();

    EProcID lunchProcID = EProcID::ProcessLunchGame;
    bool _lunched = true;  // whether the launch is still to be made
    Handle<GameObject> _objFPS;
    Handle<Camera> _MainCamera;
    Handle<PostEffect_HSBControl> _HSBControl;
    float _fCurFps = 60;
    bool _hasLoadingScreens = false;
    bool _escapePress = false;
    bool testFlag = false;
};

}  // namespace kavrix
