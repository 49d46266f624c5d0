// The project settings as typed values. Each is read once in a run.
#pragma once

#include <string>

#include "engine/base/application.h"

namespace kavrix {

enum class e_PlayMode { None = -1, Web, Android, iOS, PC, WebGL };
enum class UiStyle { None = -1, Web, Mobile };
enum class FacebookMode { None = -1, Web, Mobile };
enum class MobileEditorMouse { Off, On };

class VqApplicationSetting {
public:
    static e_PlayMode abBuildMode();
    static void SetAbBuildMode(e_PlayMode mode);

    static int FetchKingdomFromAb();
    static int FetchGuiFromAb();
    static bool FetchDesignFromAb();
    static int DefaultAbiVersion();
    static int TargetFps();
    static const std::string& DefaultNguiPath();
    // Where the patch host list is: an absolute address that ends in "/".
    static const std::string& DefaultPatchHost();
    static kavrix::UiStyle UiStyle();
    static kavrix::FacebookMode FacebookMode();

    static bool isWebPlayer() { return false; }
    static bool isEditor() { return false; }
    static bool isAndroid() { return !isEditor(); }
    static RuntimePlatform platform() { return Application::platform(); }
};

class AndroidArguments_Dev {
public:
    static constexpr const char* kSection = "AndroidArguments_Dev";

    static kavrix::MobileEditorMouse MobileEditorMouse();
};

}  // namespace kavrix
