// The run's global definitions: the game mode, the launch parameters, and what the hub and the interface note down.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/time/date_time.h"
#include "engine/base/math.h"
#include "engine/reflect/handle.h"

namespace kavrix {

class screenEffect;
class Font;
class GameObject;

class gDefines {
public:
    enum class eGameMode { Game, Develop };

    static gDefines& Instance();
    // Reads the project settings and keeps the screen awake.
    gDefines();

    static eGameMode GameMode() { return Instance()._gameMode; }
    static std::string_view GameModeName() { return GameMode() == eGameMode::Develop ? "Develop" : "Game"; }
    static bool PassTutorial() { return Instance()._pass_tutorial; }

    static bool IsMouseOnGUI() { return Instance()._bMouseOnGUI || Instance().IsMouseOnNGUI; }
    static void SetIsMouseOnGUI(bool over) { Instance()._bMouseOnGUI = over; }
    // `guiPath` is that of ResourcesPath.
    static std::string NguiFilePart(const std::string& guiPath) { return guiPath + Instance().NguiPath + "/"; }

    // Only a launch from a web page brings these, so on a phone they keep their values.
    const bool IsGM = false;
    const bool IsSSL = false;
    const bool IsFBVersion = false;
    const std::string ClientBuildVer, NguiPath, PatchHost, NguiLanguage;
    const std::string ExchangeScene = "scene_p007";
    const int ExchangeWaitTime = 10;

    std::string LoginSrv, LoginName, TokenKey, checkCode1, checkCode2, LevelName;
    std::string SnsSrc = "0";
    bool ProfService = false;

    // The state of the interface.
    std::optional<std::string> MouseOnCtrl;
    Handle<GameObject> MouseOnNguiObject;
    std::shared_ptr<Font> activeFont;
    bool ShowSystemBar = true;
    bool IsMouseOnNGUI = false, isLoading = false, PreloadNguiDone = false;
    bool bSaveUserSetting = false, showKingdomHinder = false, bDragCamera = false;
    bool enterWorld = false, useDraggable = false;

    // Noted at start.
    bool isEntryScene = false;
    DateTime recordDate;
    std::string machineInfo;

private:
    eGameMode _gameMode;
    bool _pass_tutorial;
    bool _bMouseOnGUI = false;
};

struct gDefine {
    enum class Direction { noMove, Up, Down, Left, Right };

    // The way of a swipe; an exact diagonal has none.
    static Direction HandDirection(Vector2 start, Vector2 end);
};

struct globalVar {
    static globalVar& instance();
    static std::string AddColorTag(const std::string& text, const std::string& color) {
        return "<color=" + color + ">" + text + "</color>";
    }

    Handle<screenEffect> UIFXLayer;
    int mapIndex = 1;
};

}  // namespace kavrix
