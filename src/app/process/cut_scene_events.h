// What a cut-scene tells the scripts' module "ProcessBase", and what it asks of them. An event that comes before any
// Lua process is dropped.
#pragma once

#include "app/process/base_proc_lua.h"
#include "engine/base/frame_time.h"
#include "engine/base/math.h"

namespace kavrix {

class CutSceneEvents {
public:
    enum EndMode : int { kFinished = 1, kStopped };

    // A sequence may have changed the pace of time, and is no longer there to put it back.
    static void OnSequenceStopOrFinish(EndMode mode, const std::string& name) {
        if (!BaseProcLua::Instance()) return;
        Time::SetTimeScale(1);
        BaseProcLua::Forward("OnSequenceStopOrFinish", static_cast<int>(mode), name);
    }

    static void OnSetSubtitleByID(int textID, bool full) { BaseProcLua::Forward("OnSetSubtitle", textID, full); }
    static void OnSetSubtitleFadeText(float alpha) { BaseProcLua::Forward("OnSetSubtitleFadeText", alpha); }
    static void OnSetMusicByID(int musicID, float volume) { BaseProcLua::Forward("OnSetMusic", musicID, volume); }
    static void OnShowMapArtistText() { BaseProcLua::Forward("OnShowMapArtistText"); }
    static void OnSetMainCamera(Vector3 position, Vector3 rotation, float nearPlane, float farPlane, int fieldOfView) {
        BaseProcLua::Forward("OnSetMainCamera", position, rotation, nearPlane, farPlane, fieldOfView);
    }

    // 0 when the scripts do not say.
    static int GetPlayerCareerAndGender() {
        return Util::Int(Util::CallMethod("PlayerObject", "GetCareerAndGender")[0]);
    }
};

}  // namespace kavrix
